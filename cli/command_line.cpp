#include "cli/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <vector>

#include <csv.h>

#include <nlohmann/json.hpp>

#include "cli/standard_output.h"
#include "cli/subcommand.h"
#include "cli/unknown_arguments.h"
#include "cli/usage_error.h"
#include "texts/batch_texts.h"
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

// CLI11 reports an unknown command word only as a missing subcommand, and leaves an unknown
// option before it where it also leaves those the subcommand does not know; name them here.
void checkCommandName(int argc, const char* const* argv, const CLI::App& app) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-")) {
      if (app.get_option_no_throw(std::string(arg.substr(0, arg.find('=')))) == nullptr)
        refuseArgument(app, arg);
      if (arg == kLangOption) ++i;  // its value
      continue;
    }
    for (const CLI::App* command : app.get_subcommands({}))
      if (command->check_name(std::string(arg))) return;
    refuseUnknownCommand(app, arg);
  }
}

std::vector<std::string> languageNames() {
  std::vector<std::string> names;
  for (const LanguageInfo& language : kLanguages) names.emplace_back(language.iso639);
  return names;
}

// The version, how it was built and the libraries it was built with.
std::string versionText() {
  return std::string("ovra-calc ") + OVRA_VERSION + " (" + OVRA_BUILD_TYPE + " build)\n" +
         "CLI11 " + CLI11_VERSION + ", nlohmann-json " +
         std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
         std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
         std::to_string(NLOHMANN_JSON_VERSION_PATCH) + ", libcsv " + std::to_string(CSV_MAJOR) +
         "." + std::to_string(CSV_MINOR) + "." + std::to_string(CSV_RELEASE);
}

int reportLostOutput(std::ostream& err, std::string_view reason) {
  err << "ovra-calc: "
      << formatText(text(BatchText::CannotWrite), {text(BatchText::StandardOutput), reason})
      << '\n';
  return kExitUsage;
}

// A write that failed anywhere in a command loses its output: an error of its own, whatever
// the command did, with the system's reason. A command that stopped on a usage error has
// said what went wrong already.
int checkOutput(std::ostream& out, std::ostream& err, int status) {
  errno = 0;
  if (out.flush() || status == kExitUsage) return status;
  return reportLostOutput(err, writeFailure(out));
}

int reportUsageError(std::ostream& err, const UsageError& error) {
  err << "ovra-calc: " << error.what() << '\n';
  return kExitUsage;
}

// A parse that failed on an argument no command knows names that argument first, since it is
// most likely what went wrong (a misspelt option leaves its value behind as well); CLI11's
// own message otherwise. Help and the version are no failure.
int reportParseError(const CLI::App& app, const CLI::ParseError& error, std::ostream& out,
                     std::ostream& err) {
  if (error.get_exit_code() != 0) {
    try {
      refuseLeftOverArguments(app);
    } catch (const UsageError& unknown) {
      return reportUsageError(err, unknown);
    }
  }
  const int status = app.exit(error, out, err);
  return status == 0 ? kExitSuccess : kExitUsage;
}

int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  return checkOutput(out, err, runCommand(argc, argv, out, err));
}

int runOnStandardStreams(int argc, const char* const* argv) {
  DescriptorBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  const int status = runCommandLine(argc, argv, out, std::cerr);
  const bool reported = status == kExitUsage && !buffer.reason().empty();
  if (!buffer.close() && !reported) return reportLostOutput(std::cerr, buffer.reason());
  return status;
}

namespace {

int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // An unknown name leaves the user's language; the option's check below refuses it.
  setDisplayLanguage(languageArgument(argc, argv));

  CLI::App app("Hydraulic calculator for partly filled circular gravity sewer pipes", "ovra-calc");
  app.set_version_flag("--version", versionText());
  app.ignore_case();  // command names in any case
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
  commands.push_back(addOpenCommand(app));

  try {
    checkCommandName(argc, argv, app);
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return reportParseError(app, error, out, err);
  } catch (const UsageError& error) {
    return reportUsageError(err, error);
  }
  try {
    for (const Subcommand& command : commands)
      if (command.app->parsed()) return command.run(out, err);
  } catch (const UsageError& error) {
    return reportUsageError(err, error);
  }
  return kExitUsage;
}

}  // namespace
}  // namespace ovra::cli
