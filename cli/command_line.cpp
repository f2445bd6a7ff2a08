#include "cli/command_line.h"

#include <cstdlib>
#include <vector>

#include "cli/subcommand.h"
#include "cli/usage_error.h"

namespace ovra::cli {
namespace {

// The display language is chosen from the user's language at the first text lookup; naming
// it in LANGUAGE before that lookup overrides the user's.
void setDisplayLanguage(const std::string& isoCode) {
  if (!isoCode.empty()) setenv("LANGUAGE", isoCode.c_str(), 1);
}

// CLI11 reports an unknown command word only as a missing subcommand; name it instead.
void checkCommandName(int argc, const char* const* argv, const std::vector<Subcommand>& commands) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--lang") {
      ++i;  // its value
      continue;
    }
    if (arg.starts_with("-")) continue;
    for (const Subcommand& command : commands)
      if (command.app->get_name() == arg) return;
    std::string names;
    for (const Subcommand& command : commands)
      names += (names.empty() ? "" : ", ") + command.app->get_name();
    throw UsageError("unknown command '" + std::string(arg) + "' (expected one of: " + names + ")");
  }
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app("Hydraulic calculator for partly filled circular gravity sewer pipes", "ovra-calc");
  app.set_version_flag("--version", OVRA_VERSION);
  app.require_subcommand(1);
  app.fallthrough();  // --lang also after the subcommand
  std::string language;
  app.add_option("--lang", language, "display language (default: the user's language)")
      ->check(CLI::IsMember({"cs", "de", "en", "es", "fr", "nl", "pl"}));

  std::vector<Subcommand> commands;
  for (const FunctionName& function : kFunctions) commands.push_back(addCalcCommand(app, function));
  commands.push_back(addBatchCommand(app));
  commands.push_back(addSulphideCommand(app));

  try {
    checkCommandName(argc, argv, commands);
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error, out, err);
    return status == 0 ? kExitSuccess : kExitUsage;
  } catch (const UsageError& error) {
    err << "ovra-calc: " << error.what() << '\n';
    return kExitUsage;
  }
  setDisplayLanguage(language);
  try {
    for (const Subcommand& command : commands)
      if (command.app->parsed()) return command.run(out, err);
  } catch (const UsageError& error) {
    err << "ovra-calc: " << error.what() << '\n';
    return kExitUsage;
  }
  return kExitUsage;
}

}  // namespace ovra::cli
