// Building the sulphide window's widgets from the model's controls: the conduit and formula
// options in frames like the panel's, then one column per group with its input and result
// rows, the link to the calculator, the chart and the messages box.

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"
#include "app/qt_text.h"
#include "app/sulphide_chart.h"
#include "app/sulphide_window.h"
#include "texts/catalogue_ids.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using namespace sulphide;

constexpr int kBoxWidth = 90;     // px, room for a number of seven digits and separators
constexpr int kLabelWidth = 200;  // px
constexpr int kChartHeight = 280;
constexpr int kMessagesWidth = 300;
constexpr int kGap = 8;

// The panel's colours: the highlight colour around everything, frames in the button shadow
// colour with light headings, rows on the button face.
void fill(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole foreground) {
  widget->setBackgroundRole(background);
  widget->setForegroundRole(foreground);
  widget->setAutoFillBackground(true);
}

// The same regional format as the calculator's boxes, for the chart's axes.
QLocale chartLocale(const NumberLocale& numbers) {
  const QLocale system = QLocale::system();
  if (system.decimalPoint().toStdString() == numbers.decimalSeparator) return system;
  return numbers.decimalSeparator == "," ? QLocale(QLocale::German) : QLocale::c();
}

QString groupName(Group group) {
  switch (group) {
    case Group::Pipe:
      return "fraPipe";
    case Group::Water:
      return "fraWater";
    case Group::Wall:
      return "fraWall";
  }
  return {};
}

}  // namespace

SulphideWindow::SulphideWindow(PanelView& panel, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(panel), model_(panel.model().locale()) {
  setObjectName("SulphideWindow");
  setAttribute(Qt::WA_DeleteOnClose, false);  // closing hides it; the menu shows it again
  setFont(panel.font());                      // the panel's own, with its fallback
  fill(this, QPalette::Highlight, QPalette::WindowText);
  buildWidgets();
  setWindowTitle(QString::fromStdString(getText(catalogue::kSulphideWindowCaption)));
  connect(&panel_, &PanelView::modelChanged, this, &SulphideWindow::calculatorChanged);
  forward([this] {
    model_.Initialize();
    model_.setFollowing(true);
    model_.takeFrom(panel_.model());
  });
}

SulphideWindow::~SulphideWindow() {
  for (auto& [box, input] : inputBoxes_) box->removeEventFilter(this);
}

void SulphideWindow::buildWidgets() {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(kGap, kGap, kGap, kGap);
  page->setSpacing(kGap);
  page->addWidget(buildOptions());
  auto* groups = new QHBoxLayout;
  groups->setSpacing(kGap);
  for (Group group : {Group::Pipe, Group::Water, Group::Wall})
    groups->addWidget(buildGroup(group), 1, Qt::AlignTop);
  page->addLayout(groups);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(kGap);
  chart_ = new SulphideChart(chartLocale(model_.locale()), this);
  chart_->setMinimumHeight(kChartHeight);
  chart_->useFont(font());
  bottom->addWidget(chart_, 1);
  auto* messages = new QPlainTextEdit(this);
  messages->setReadOnly(true);
  messages->setFixedWidth(kMessagesWidth);
  messages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  messages->setTabChangesFocus(true);
  QPalette palette = messages->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  messages->setPalette(palette);
  bind(model_.tMessages(), messages);
  bottom->addWidget(messages);
  page->addLayout(bottom, 1);
}

// Conduit type and formula, each a frame with its heading and options, as the panel's
// function, formula and mode groups.
QWidget* SulphideWindow::buildOptions() {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kGap);
  auto frame = [&](const char* name, const Label& title, auto option, auto label, auto click,
                   int count) {
    auto* box = new QWidget(strip);
    box->setObjectName(name);
    fill(box, QPalette::Dark, QPalette::Light);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    column->addWidget(heading(title, box));
    for (int i = 0; i < count; ++i) {
      auto* button = new QRadioButton(box);
      button->setForegroundRole(QPalette::Light);
      bind((model_.*option)(i), button);
      bind((model_.*label)(i), button);
      connect(button, &QRadioButton::clicked, this,
              [this, click, i] { forward([this, click, i] { (model_.*click)(i); }); });
      column->addWidget(button);
    }
    row->addWidget(box);
    return box;
  };
  using C = SulphideCalculatorCtl;
  frame("fraConduit", model_.lblConduit(), &C::optConduit, &C::lblOptConduit, &C::optConduit_Click,
        C::kConduitCount);
  formulaFrame_ = frame("fraFormula", model_.lblFormula(), &C::optFormula, &C::lblOptFormula,
                        &C::optFormula_Click, C::kFormulaCount);
  row->addStretch(1);
  return strip;
}

QWidget* SulphideWindow::heading(const Label& label, QWidget* parent) {
  auto* caption = new QLabel(parent);
  caption->setTextFormat(Qt::PlainText);
  caption->setWordWrap(true);
  caption->setForegroundRole(QPalette::Light);
  bind(label, caption);
  return caption;
}

// A group: its heading on the shadow colour, then its inputs and its results on the face.
QWidget* SulphideWindow::buildGroup(Group group) {
  auto* frame = new QWidget(this);
  frame->setObjectName(groupName(group));
  fill(frame, QPalette::Dark, QPalette::Light);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* title = new QWidget(frame);
  auto* titleRow = new QHBoxLayout(title);
  titleRow->setContentsMargins(4, 2, 4, 2);
  titleRow->addWidget(heading(model_.lblGroup(group), title));
  column->addWidget(title);
  auto* face = new QWidget(frame);
  fill(face, QPalette::Button, QPalette::ButtonText);
  auto* rows = new QGridLayout(face);
  rows->setContentsMargins(6, 6, 6, 6);
  rows->setHorizontalSpacing(6);
  rows->setVerticalSpacing(4);
  rows->setColumnMinimumWidth(0, kLabelWidth);
  rows->setColumnStretch(0, 1);
  for (const InputSpec& item : inputSpecs())
    if (item.group == group) addInputRow(rows, item);
  bool firstResult = true;
  for (const ResultSpec& item : resultSpecs()) {
    if (item.group != group) continue;
    if (firstResult) {  // a rule between what is given and what is computed
      auto* rule = new QFrame(face);
      rule->setFrameShape(QFrame::HLine);
      rule->setFrameShadow(QFrame::Sunken);
      rows->addWidget(rule, rows->rowCount(), 0, 1, 2);
      firstResult = false;
    }
    addResultRow(rows, item);
  }
  rows->setRowStretch(rows->rowCount(), 1);
  column->addWidget(face, 1);
  if (group == Group::Pipe) column->addWidget(buildLinkButtons());
  return frame;
}

QWidget* SulphideWindow::buildLinkButtons() {
  auto* strip = new QWidget(this);
  fill(strip, QPalette::Button, QPalette::ButtonText);
  auto* row = new QVBoxLayout(strip);
  row->setContentsMargins(6, 0, 6, 6);
  take_ = new QPushButton(qs(text(SulphideText::TakeFromCalculator)), strip);
  take_->setObjectName("cmdTakeFromCalculator");
  follow_ = new QCheckBox(qs(text(SulphideText::FollowCalculator)), strip);
  follow_->setObjectName("chkFollowCalculator");
  connect(take_, &QPushButton::clicked, this,
          [this] { forward([this] { model_.takeFrom(panel_.model()); }); });
  connect(follow_, &QCheckBox::clicked, this, [this](bool on) {
    forward([this, on] {
      model_.setFollowing(on);
      if (on) model_.takeFrom(panel_.model());
    });
  });
  row->addWidget(take_);
  row->addWidget(follow_);
  return strip;
}

void SulphideWindow::addInputRow(QGridLayout* rows, const InputSpec& item) {
  const int row = rows->rowCount();
  auto* label = new QLabel(rows->parentWidget());
  label->setTextFormat(Qt::PlainText);  // one line: the column is as wide as its longest label
  bind(model_.lblInput(item.id), label);
  auto* box = new QLineEdit(rows->parentWidget());
  box->setFixedWidth(kBoxWidth);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bind(model_.txtInput(item.id), box);
  const Input input = item.id;
  connect(box, &QLineEdit::textEdited, this, [this, input](const QString& text) {
    forward([this, input, &text] { model_.typeInput(input, text.toStdString()); });
  });
  connect(box, &QLineEdit::returnPressed, this, [this, input] {
    forward([this, input] { model_.txtInput_KeyPress(input, SulphideCalculatorCtl::kEnterKey); });
  });
  box->installEventFilter(this);
  inputBoxes_.emplace_back(box, input);
  rows->addWidget(label, row, 0);
  rows->addWidget(box, row, 1);
}

void SulphideWindow::addResultRow(QGridLayout* rows, const ResultSpec& item) {
  const int row = rows->rowCount();
  auto* label = new QLabel(rows->parentWidget());
  label->setTextFormat(Qt::PlainText);  // one line: the column is as wide as its longest label
  bind(model_.lblResult(item.id), label);
  auto* box = new QLineEdit(rows->parentWidget());
  box->setFixedWidth(kBoxWidth);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setReadOnly(true);
  bind(model_.txtResult(item.id), box);
  rows->addWidget(label, row, 0);
  rows->addWidget(box, row, 1);
}

// A widget takes the name of its control; an option button also shows the caption of the
// label beside it in the model and keeps the option's name.
void SulphideWindow::bind(const Control& control, QWidget* widget) {
  const bool captionOfOption =
      control.kind == ControlKind::Label && qobject_cast<QRadioButton*>(widget) != nullptr;
  if (!captionOfOption) widget->setObjectName(QString::fromStdString(control.objectName()));
  bindings_.push_back({&control, widget});
}

}  // namespace ovra
