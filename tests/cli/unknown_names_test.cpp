// Names ovra-calc does not know (a misspelt option or command, a stray word, an entry of a
// calculation file) are refused in the display language with the nearest name it knows, and
// the system's reasons for a file it cannot read or write speak that language too.

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace ovra::cli {
namespace {

// Runs ovra-calc with misspelt or stray names and unusable files, and checks exit status 2 and the
// message on standard error. The table of misspellings goes through runInProcess and looks for a
// part of the message. The language tests go through expectMessages, which hands runBinary a
// LANGUAGE setting and compares the whole of standard error. Files these tests need are written to
// a TempDir, and their paths are built into both the arguments and the expected text.
struct Misspelt {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // part of what standard error says
};

void PrintTo(const Misspelt& c, std::ostream* os) { *os << c.name; }

// Several entries hold just the telling part of the message, since the test searches for it as a
// substring. In the last entry the argument contains a real escape character, which the message
// has to show as the four visible characters \x1B. That escape sequence ends before the i of "ing"
// because i is no hexadecimal digit; a letter from a to f in its place would be read as part of
// it.
const Misspelt kMisspelt[] = {
    {"OptionOfAFunction",
     {"flow-rate", "--filing", "60"},
     "unknown option --filing; did you mean --filling?"},
    {"OptionWithItsValue", {"flow-rate", "--filing=60"}, "--filing; did you mean --filling?"},
    {"Flag", {"flow-rate", "--jsn"}, "unknown option --jsn; did you mean --json?"},
    {"OptionInAnotherCase", {"diameter", "--Flow", "50"}, "--Flow; did you mean --flow?"},
    {"OptionWithoutItsDash", {"critical-slope", "--sewertype", "1"}, "did you mean --sewer-type?"},
    {"OptionOfTheBatch", {"batch", "--job", "4", "x.csv"}, "--job; did you mean --jobs?"},
    // The unknown option is what went wrong, not the input it left missing.
    {"OptionOfTheBatchWithoutInput", {"batch", "--kep", "a"}, "--kep; did you mean --keep?"},
    {"OptionOfOpenWithoutFile", {"open", "--jsno"}, "--jsno; did you mean --json?"},
    {"OptionOfTheSulphideModel", {"sulphide", "--lenght", "5"}, "did you mean --length?"},
    {"OptionOfOvraCalcBeforeTheCommand",
     {"--lnag", "de", "flow-rate"},
     "unknown option --lnag; did you mean --lang?"},
    {"OptionOfOvraCalcAfterTheCommand", {"flow-rate", "--lnag", "de"}, "did you mean --lang?"},
    {"Command",
     {"flow-rat"},
     "unknown command 'flow-rat'; did you mean flow-rate? (commands: flow-rate, diameter, "
     "filling, slope, roughness, critical-slope, batch, sulphide, open)"},
    {"CommandWithSwappedLetters", {"sulpihde"}, "did you mean sulphide?"},
    {"CommandAfterLang", {"--lang", "en", "critical-slop"}, "did you mean critical-slope?"},
    {"StrayWord",
     {"flow-rate", "--diameter", "300", "400"},
     "unexpected argument '400' (see ovra-calc flow-rate --help)"},
    {"SecondFile",
     {"open", "a.ovra", "b.ovra"},
     "unexpected argument 'b.ovra' (see ovra-calc open"},
    {"ControlCharacterInAnOption", {"flow-rate", "--fill\x1bing"}, "--fill\\x1Bing; did you"},
};

class UnknownNames : public testing::TestWithParam<Misspelt> {};

TEST_P(UnknownNames, AreRefusedWithTheNearestKnownName) {
  const auto run = runInProcess(GetParam().args);
  // 2 stands for a refused command line; the sulphide command returns 1 when the line is accepted
  // but a value cannot be computed.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  // Searching backwards from position 0 can match only at the very start, so the message has to
  // open with the program's name.
  EXPECT_EQ(run.err.rfind("ovra-calc: ", 0), 0u) << run.err;
  // A refusal leaves standard output empty, so whatever reads the results gets none.
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(CommandLine, UnknownNames, testing::ValuesIn(kMisspelt),
                         [](const auto& info) { return std::string(info.param.name); });

// One run of the program: its arguments as a single string, one environment setting of the form
// NAME=value, and the exact message expected.
struct InLanguage {
  std::string args;
  const char* env;
  std::string err;  // all of standard error
};

// Equality covers every character, the final newline included, so an additional warning on
// standard error fails the case. Status 2 is fixed here, so only refusals can be listed.
void expectMessages(const std::vector<InLanguage>& cases) {
  for (const InLanguage& c : cases) {
    const auto run = runBinary(c.args, c.env);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.err, c.err) << c.env << " " << c.args;
  }
}

TEST(UnknownNamesInLanguages, SpeakTheDisplayLanguage) {
  expectMessages({
      {"flow-rate --filing 60", "LANGUAGE=de",
       "ovra-calc: unbekannte Option --filing; meinten Sie --filling?\n"},
      {"flow-rat", "LANGUAGE=fr",
       "ovra-calc: commande inconnue 'flow-rat'\u00A0; vouliez-vous dire flow-rate\u00A0? "
       "(commandes\u00A0: flow-rate, diameter, filling, slope, roughness, critical-slope, batch, "
       "sulphide, open)\n"},
      {"batch --job 4 x.csv", "LANGUAGE=pl",
       "ovra-calc: nieznana opcja --job; czy chodziło o --jobs?\n"},
      {"open a.ovra b.ovra", "LANGUAGE=cs",
       "ovra-calc: nečekaný argument 'b.ovra' (viz ovra-calc open --help)\n"},
  });
}

TEST(UnknownNamesInLanguages, AMisspeltEntryOfACalculationFileIsNamed) {
  const TempDir dir;
  // The misspelt key "diametre" is the entry the message has to name. It is reported with its
  // place in the file, so the suggestion reads given.diameter and not just diameter.
  const auto file = dir.file("pipe.ovra", R"({"format": "ovra-calculation", "version": 1,
      "selection": {"function": "flow-rate", "formula": "prandtl-colebrook", "mode": "simple"},
      "given": {"diametre": 300, "roughness": 0.5, "slope": 5, "filling": 50}})");
  const std::string path = file.string();
  // The quotation marks belong to the compared text and differ by language: „ “ in German, « » in
  // Spanish.
  expectMessages({
      {"open " + path, "LANGUAGE=de",
       "ovra-calc: " + path +
           " kann nicht geöffnet werden. Die Datei enthält einen Eintrag „given.diametre“, den "
           "dieses Programm nicht kennt; meinten Sie „given.diameter“?\n"},
      {"open " + path, "LANGUAGE=es",
       "ovra-calc: No se puede abrir " + path +
           ". El archivo contiene una entrada «given.diametre» que este programa no conoce; "
           "¿quería decir «given.diameter»?\n"},
  });
}

TEST(SystemReasons, SpeakGermanAndFrench) {
  const TempDir dir;
  // An existing file with a header and one row, so that the two batch runs below fail over their
  // output path and not over their input.
  const std::string input = dir.file("in.csv", "function,diameter\nflow-rate,300\n").string();
  // An empty name gives the temporary directory itself, used below as an output path that is a
  // folder.
  const std::string folder = dir.path("").string();
  // Each case brings about a different failure: a path that does not exist, read in two languages;
  // an output that is a folder; and an output below in.csv, where a file stands in the place of a
  // folder.
  expectMessages({
      {"open /nonexistent/pipe.ovra", "LANGUAGE=de",
       "ovra-calc: /nonexistent/pipe.ovra kann nicht geöffnet werden. Die Datei kann nicht "
       "gelesen werden (Datei oder Ordner nicht vorhanden).\n"},
      {"open /nonexistent/pipe.ovra", "LANGUAGE=fr",
       "ovra-calc: Impossible d'ouvrir /nonexistent/pipe.ovra. Le fichier ne peut pas être lu "
       "(fichier ou dossier introuvable).\n"},
      {"batch " + input + " -o " + folder, "LANGUAGE=fr",
       "ovra-calc: impossible d'écrire " + folder + "\u00A0: c'est un dossier\n"},
      {"batch " + input + " -o " + input + "/out.csv", "LANGUAGE=de",
       "ovra-calc: " + input + "/out.csv kann nicht geschrieben werden: im Ordner " + input +
           " kann keine neue Datei angelegt werden: ein Teil des Pfads ist kein Ordner\n"},
  });
}

}  // namespace
}  // namespace ovra::cli
