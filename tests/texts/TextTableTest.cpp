/*
 * Compares the game's text lookups with literal expectations: the shown strings, their spoken
 * forms, and the clips that make up the message for a won game. Text and SpokenText take the same
 * keys, and the keys WonMessageClips returns go back through SpokenText, so a sentence put
 * together from clips can be checked as a whole. The tests share only constant data and can run in
 * any order.
 */
#include "texts/Spoken.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Exact {
    const char* key;
    const char* text;
};

// The texts the game shows, byte for byte as they have always been.
constexpr Exact ShownTexts[] = {
    {"chapter.1", "4. kapitola, Baloun probouzí ducha"},
    {"chapter.2", "8. kapitola, Klíč na začátku cesty"},
    {"chapter.3", "12. kapitola, Setkání s maličkou vílou"},
    {"chapter.4", "16. kapitola, Cesta k hvězdárně"},
    {"chapter.5", "20. kapitola, Setkání s rarášky"},
    {"chapter.6", "34. kapitola, Jezero s kouzelnou vodou"},
    {"chapter.7", "36. kapitola, Král skalního města"},
    {"chapter.8", "40. kapitola, V pralese za Horou času"},
    {"chapter.9", "46. kapitola, Cesta domů"},
    {"chapter.10", "50. kapitola, Návrat"},
    {"start.1", "Po rozkliknutí se objeví čísla kapitol, čísla kapitol nesmíš přeskakovat! Při kliknutí na kapitolu se ti objeví"},
    {"start.2", "3 obrázky \u2013 klikni na ten, který je podle tebe správný. Vybereš-li správný obrázek, posuneš se na své cestě"},
    {"start.3", "dopředu. Označíš-li nesprávný obrázek,  budeš posunut nazpět.  "},
    {"start.4", "Když si nebudeš vědět rady, mrkni do knížky - je to lepší než ztrácet body klikáním na špatný obrázek."},
    {"start.5", "Vítězem se staneš, jestliže do svého cíle doputuješ za 3 minuty."},
    {"end.heading", "Tvé putování"},
    {"end.lost", "nevadí, zkus to znovu..."},
    {"end.timeout", "tvůj čas vypršel, nevadí, zkus to znovu..."},
    {"end.won", "gratuluji, zvládnul jsi to za "},
};

} // namespace

// Spaces count too: start.3 holds a double space and ends in two, and end.won ends in one. The key
// is printed on failure because the loop would otherwise not show which entry differed.
TEST(TextTable, ShowsTheGamesTextsByteForByte)
{
    for (const Exact& expected : ShownTexts)
        EXPECT_EQ(Text(expected.key), expected.text) << expected.key;
}

TEST(TextTable, SpeaksNumbersAsWordsWhereTheShownTextHasDigits)
{
    EXPECT_EQ(SpokenText("chapter.1"), "Čtvrtá kapitola. Baloun probouzí ducha.");
    // With position 0, rfind can match only at the very start, so this is a prefix test: the shown
    // "3 obrázky" has to open with the word instead.
    EXPECT_EQ(SpokenText("start.2").rfind("tři obrázky", 0), 0u);
    EXPECT_NE(SpokenText("start.5").find("za tři minuty"), std::string::npos);
    // Without a spoken form of its own, a text is spoken as shown.
    EXPECT_EQ(SpokenText("topic.1"), Text("topic.1"));
}

// The title's line break must survive as a real newline character. chapter.11 is the first number
// past the ten chapters, and asking for it must throw, not return an empty text.
TEST(TextTable, KeepsPaintedLineBreaksAndRefusesAnUnknownKey)
{
    EXPECT_EQ(Text("page.2.title"), "CO JE KOPULOVITÁ\nSTŘECHA?");
    EXPECT_THROW(Text("chapter.11"), std::out_of_range);
}

TEST(TextTable, NamesEveryPictureAChildSees)
{
    // Builds thirty keys, from picture.1A to picture.10C. A missing key throws and ends the test
    // there, while an empty text fails its own check and lets the loop go on.
    for (int chapter = 1; chapter <= 10; ++chapter)
        for (const char place : {'A', 'B', 'C'})
            EXPECT_FALSE(Text("picture." + std::to_string(chapter) + place).empty());
    for (int page = 1; page <= 10; ++page) {
        EXPECT_FALSE(Text("picture.page." + std::to_string(page)).empty());
        EXPECT_FALSE(Text("page." + std::to_string(page) + ".text").empty());
    }
    EXPECT_FALSE(Text("picture.end-ok").empty());
    EXPECT_FALSE(Text("picture.end-ko").empty());
}

// One finishing time with the clip keys expected for it, in playing order, and the sentence they
// form when spoken one after another.
struct WonTime {
    int seconds;
    std::vector<std::string> clips;
    const char* spoken;
};

class WonTimes : public ::testing::TestWithParam<WonTime> {};

// Checks the split first, then the wording. 65 s is 1 * 60 + 5, so it gives end.won,
// time.minutes-and.1 and time.seconds.5. The spoken forms are joined with one space each, so a
// clip text with a space of its own at either end would fail.
TEST_P(WonTimes, AreSpokenWithTheCzechFormsAfterZa)
{
    const WonTime& c = GetParam();
    const std::vector<std::string> clips = WonMessageClips(c.seconds);
    EXPECT_EQ(clips, c.clips);
    std::string spoken;
    for (const std::string& clip : clips)
        spoken += (spoken.empty() ? "" : " ") + SpokenText(clip);
    EXPECT_EQ(spoken, c.spoken);
}

// Under a minute there is only a seconds clip, even for 0. A whole minute such as 120 takes
// time.minutes.2, without the "and" form and without a seconds clip. The seconds also form the
// test's name, such as At65Seconds, so each case needs a different time, as GoogleTest refuses
// duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Times, WonTimes,
    ::testing::Values(
        WonTime{9, {"end.won", "time.seconds.9"}, "Gratuluji, zvládnul jsi to za devět sekund"},
        WonTime{65, {"end.won", "time.minutes-and.1", "time.seconds.5"},
                "Gratuluji, zvládnul jsi to za jednu minutu a pět sekund"},
        WonTime{75, {"end.won", "time.minutes-and.1", "time.seconds.15"},
                "Gratuluji, zvládnul jsi to za jednu minutu a patnáct sekund"},
        WonTime{121, {"end.won", "time.minutes-and.2", "time.seconds.1"},
                "Gratuluji, zvládnul jsi to za dvě minuty a jednu sekundu"},
        WonTime{181, {"end.won", "time.minutes-and.3", "time.seconds.1"},
                "Gratuluji, zvládnul jsi to za tři minuty a jednu sekundu"},
        WonTime{125, {"end.won", "time.minutes-and.2", "time.seconds.5"},
                "Gratuluji, zvládnul jsi to za dvě minuty a pět sekund"},
        WonTime{120, {"end.won", "time.minutes.2"}, "Gratuluji, zvládnul jsi to za dvě minuty"},
        WonTime{82, {"end.won", "time.minutes-and.1", "time.seconds.22"},
                "Gratuluji, zvládnul jsi to za jednu minutu a dvaadvacet sekund"},
        WonTime{0, {"end.won", "time.seconds.0"}, "Gratuluji, zvládnul jsi to za nula sekund"}),
    [](const auto& info) { return "At" + std::to_string(info.param.seconds) + "Seconds"; });

// Looks up each clip for 0 to 182 s, the last being three minutes and two seconds, so a key that
// WonMessageClips can produce but the table lacks shows up here with its time.
TEST(WonTimeClips, CoverEveryTimeAJourneyCanTake)
{
    for (int seconds = 0; seconds <= 182; ++seconds)
        for (const std::string& clip : WonMessageClips(seconds))
            EXPECT_NO_THROW(SpokenText(clip)) << seconds << " s: " << clip;
}

TEST(ClipFiles, AreNamedByTheirKeysWithDashes)
{
    EXPECT_EQ(ClipFile("chapter.4"), "sound/voice/chapter-4.ogg");
    // Dots turn into dashes while a dash already in the key stays, and the capital in picture.10C
    // is kept.
    EXPECT_EQ(ClipFile("time.minutes-and.1"), "sound/voice/time-minutes-and-1.ogg");
    EXPECT_EQ(ClipFile("picture.10C"), "sound/voice/picture-10C.ogg");
}
