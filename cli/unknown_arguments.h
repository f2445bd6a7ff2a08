#pragma once
// Arguments that name nothing ovra-calc knows (a misspelt option, a command that is none, a
// stray word), refused in the display language with the nearest name the command knows.

#include <CLI/CLI.hpp>
#include <string_view>

namespace ovra::cli {

// Throws UsageError for `arg`, which `command` does not take: an unknown option with the
// nearest option of that command (or of ovra-calc itself, whose options a subcommand takes
// too), any other word as unexpected.
[[noreturn]] void refuseArgument(const CLI::App& command, std::string_view arg);

// The same for the first argument that ovra-calc's `app` left over after a parse that checked
// the arguments before the subcommand with refuseArgument; returns when there is none.
void refuseLeftOverArguments(const CLI::App& app);

// Throws UsageError for `word`, which names none of `app`'s subcommands, with the nearest one.
[[noreturn]] void refuseUnknownCommand(const CLI::App& app, std::string_view word);

}  // namespace ovra::cli
