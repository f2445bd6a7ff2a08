#include "cli/unknown_arguments.h"

#include <string>
#include <vector>

#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "records/nearest_name.h"
#include "texts/command_line_texts.h"

namespace ovra::cli {
namespace {

// A word that CLI11 would read as an option: a dash and a name, not a negative number.
bool looksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-' || arg == "--") return false;
  const char next = arg[1] == '-' && arg.size() > 2 ? arg[2] : arg[1];
  return !(next >= '0' && next <= '9') && next != '.';
}

// The options `app` takes as they are typed: "--diameter", "-o", ...
void addOptionNames(const CLI::App& app, std::vector<std::string>& names) {
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
  }
}

// The command line whose help lists `app`'s options: "ovra-calc" or "ovra-calc batch".
std::string commandLineOf(const CLI::App& app) {
  std::string line = app.get_name();
  for (const CLI::App* parent = app.get_parent(); parent != nullptr; parent = parent->get_parent())
    line = parent->get_name() + " " + line;
  return line;
}

}  // namespace

void refuseArgument(const CLI::App& app, std::string_view arg) {
  if (!looksLikeOption(arg))
    throw UsageError(formatText(text(CommandLineText::UnexpectedArgument),
                                {escapedBytes(arg), commandLineOf(app)}));
  std::vector<std::string> known;
  for (const CLI::App* owner = &app; owner != nullptr; owner = owner->get_parent())
    addOptionNames(*owner, known);
  const std::string_view option = arg.substr(0, arg.find('='));
  throw UsageError(formatText(text(CommandLineText::UnknownOption),
                              {escapedBytes(option), records::nearestName(option, known)}));
}

// A subcommand passes what it does not know to ovra-calc itself (so that --lang may follow
// it), where it is left over; the arguments before the subcommand were checked before the
// parse, so what is left over was given to the subcommand.
void refuseLeftOverArguments(const CLI::App& app) {
  const std::vector<CLI::App*> parsed = app.get_subcommands();
  const CLI::App& command = parsed.empty() ? app : *parsed.back();
  for (const std::string& word : app.remaining(true))
    if (word != "--") refuseArgument(command, word);
}

void refuseUnknownCommand(const CLI::App& app, std::string_view word) {
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands({})) names.push_back(command->get_name());
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  throw UsageError(formatText(text(CommandLineText::UnknownCommandNearest),
                              {escapedBytes(word), records::nearestName(word, names), list}));
}

}  // namespace ovra::cli
