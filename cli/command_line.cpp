#include "cli/command_line.h"

#include <vector>

#include "cli/subcommand.h"
#include "cli/usage_error.h"
#include "texts/command_line_texts.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

constexpr std::string_view kLangOption = "--lang";

// The value of --lang ("--lang de" or "--lang=de"), read before the arguments are parsed so
// that every message, a refused argument's too, is in that language; empty when not given.
std::string_view languageArgument(int argc, const char* const* argv) {
  std::string_view language;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kLangOption && i + 1 < argc)
      language = argv[++i];
    else if (arg.starts_with(kLangOption) && arg.substr(kLangOption.size()).starts_with("="))
      language = arg.substr(kLangOption.size() + 1);
  }
  return language;
}

// CLI11 reports an unknown command word only as a missing subcommand; name it instead.
void checkCommandName(int argc, const char* const* argv, const std::vector<Subcommand>& commands) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kLangOption) {
      ++i;  // its value
      continue;
    }
    if (arg.starts_with("-")) continue;
    for (const Subcommand& command : commands)
      if (command.app->get_name() == arg) return;
    std::string names;
    for (const Subcommand& command : commands)
      names += (names.empty() ? "" : ", ") + command.app->get_name();
    throw UsageError(formatText(text(CommandLineText::UnknownCommand), {arg, names}));
  }
}

std::vector<std::string> languageNames() {
  std::vector<std::string> names;
  for (const LanguageInfo& language : kLanguages) names.emplace_back(language.iso639);
  return names;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // An unknown name leaves the user's language; the option's check below refuses it.
  setDisplayLanguage(languageArgument(argc, argv));

  CLI::App app("Hydraulic calculator for partly filled circular gravity sewer pipes", "ovra-calc");
  app.set_version_flag("--version", OVRA_VERSION);
  app.require_subcommand(1);
  app.fallthrough();  // --lang also after the subcommand
  std::string language;
  app.add_option(std::string(kLangOption), language,
                 "display language (default: the user's language)")
      ->check(CLI::IsMember(languageNames()));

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
