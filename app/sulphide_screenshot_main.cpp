// A developer tool: starts the calculator with a 400 mm pipe at 2 mm/m, 60 % full, opens the
// sulphide window from the Tools menu with a 3 km run of warm, strong sewage and a 10 mm
// sacrificial layer, and saves that window as a PNG once it is painted. With "pressure" it
// shows a pressure line of the same sewage held for an hour instead.
//   ovra-sulphide-screenshot FILE [pressure]

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string_view>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"
#include "app/sulphide_window.h"
#include "app/system_number_locale.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool pressure = argc == 3 && std::string_view(argv[2]) == "pressure";
  if (argc != 2 && !pressure) {
    std::fprintf(stderr, "usage: %s FILE [pressure]\n", argv[0]);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  ovra::OvraCalculatorFrm frame(ovra::systemNumberLocale());
  frame.show();
  const ovra::NumberLocale numbers = frame.OvraCalculatorCtl1().model().locale();
  auto number = [&](double value) { return ovra::generalText(value, numbers); };
  frame.OvraCalculatorCtl1().apply([&](ovra::OvraCalculatorCtl& panel) {
    panel.SetInputFieldValue(ovra::Field::Diameter, number(400));
    panel.SetInputFieldValue(ovra::Field::Slope, number(2));
    panel.SetInputFieldValue(ovra::Field::Filling, number(60));
    panel.txtInput_KeyPress(0, ovra::OvraCalculatorCtl::kEnterKey);
  });
  frame.findChild<QAction*>("actSulphideWindow")->trigger();
  auto* window = frame.findChild<ovra::SulphideWindow*>("SulphideWindow");
  window->apply([&](ovra::sulphide::SulphideCalculatorCtl& model) {
    using ovra::sulphide::Input;
    model.typeInput(Input::Length, number(3000));
    model.typeInput(Input::Temperature, number(22));
    model.typeInput(Input::Bod, number(400));
    model.typeInput(Input::SacrificialLayer, number(10));
    if (pressure) {
      model.optConduit_Click(static_cast<int>(ovra::sulphide::Conduit::Pressure));
      model.typeInput(Input::DetentionTime, number(3600));
    }
    model.txtInput_KeyPress(Input::Bod, ovra::sulphide::SulphideCalculatorCtl::kEnterKey);
  });
  int status = 0;
  QTimer::singleShot(300, [&] {
    if (!window->grab().save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      status = 1;
    }
    QApplication::exit(status);
  });
  QApplication::exec();
  return status;
}
