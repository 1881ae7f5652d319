// Each check of the prose form must reject the fault it names.
#include "text_form.hpp"

using namespace text_form;

TEST(TextForm, WidthAndIndent) {
  // 4 spaces, 3 bytes of words and 2 of padding make the 9 columns.
  EXPECT_TRUE(has_width_and_indent("    a b  ", 9, 4));
  EXPECT_FALSE(has_width_and_indent("    a b ", 9, 4));   // one short
  EXPECT_FALSE(has_width_and_indent("     a b ", 9, 4));  // indent of 5
  EXPECT_FALSE(has_width_and_indent("   a b   ", 9, 4));  // indent of 3
  // The line has 12 bytes, so it passes only as one longer than its width. The next two fail for
  // different reasons: 12 bytes ending in a space, and 9 bytes, which is not more than 9.
  EXPECT_TRUE(has_width_and_indent("    abcdefgh", 9, 4, true));
  EXPECT_FALSE(has_width_and_indent("    abcdefg ", 9, 4, true));  // longer but padded
  EXPECT_FALSE(has_width_and_indent("    abcd ", 9, 4, true));     // not longer
}

TEST(TextForm, PrintableBytesAndSpecials) {
  EXPECT_TRUE(has_only_printable_bytes("    plain text"));
  // The tab is byte 9, below the printable range that starts at 32.
  EXPECT_FALSE(has_only_printable_bytes("    tab\there"));
  EXPECT_FALSE(
      has_only_printable_bytes("    dash\x97"
                               "here"));
  // After 4 spaces "dash" fills columns 5 to 8, so the special byte stands at column 9.
  EXPECT_TRUE(
      has_only_printable_bytes("    dash\x97"
                               "here",
                               {{9, 0x97}}));
  EXPECT_FALSE(
      has_only_printable_bytes("    dash\x97"
                               "here",
                               {{10, 0x97}}));                           // wrong column
  EXPECT_FALSE(has_only_printable_bytes("    dash-here", {{9, 0x97}}));  // missing
}

TEST(TextForm, SingleSpaces) {
  // The 4 leading and 3 trailing spaces do not count as doubled.
  EXPECT_TRUE(has_single_spaces("    one two three   "));
  EXPECT_FALSE(has_single_spaces("    one  two   "));
}

// Indent and padding vanish at the seam, and one space takes their place.
TEST(TextForm, ProseJoinsWords) { EXPECT_EQ(prose_of({"    The vines   ", "    hang low.  "}), "The vines hang low."); }

TEST(TextForm, DirectionWords) {
  // "beast", "feasts" and "least" all contain "east", but after a letter, so none of them counts
  // as a direction.
  EXPECT_TRUE(names_no_direction("A beast feasts at least once."));
  // The capital shows that the search ignores case.
  EXPECT_FALSE(names_no_direction("The wind blows from the North."));
  EXPECT_FALSE(names_no_direction("an eastern door"));
  EXPECT_FALSE(names_no_direction("it leads westward"));
  EXPECT_FALSE(names_no_direction("the southern path"));
  // The same prose as in the case before, now excused by the allowed phrase.
  EXPECT_TRUE(names_no_direction("the southern path", {"southern path"}));
}

TEST(TextForm, Capitals) {
  // Covers the three sentence ends and quotes on both sides: H follows a space and an opening
  // quote, Q a closing quote and a space.
  EXPECT_TRUE(has_capitals_only_at_sentence_start("Dust falls. It settles! Why? \"Hush.\" Quiet."));
  EXPECT_FALSE(has_capitals_only_at_sentence_start("Dust falls on the Stones."));
  EXPECT_FALSE(has_capitals_only_at_sentence_start("A Scarlet Macaw calls."));
  // The capitals of the name are excused, and the A passes as the first letter of the prose.
  EXPECT_TRUE(has_capitals_only_at_sentence_start("A Scarlet Macaw calls.", {"Scarlet Macaw"}));
}

TEST(TextForm, NamedPhrase) {
  EXPECT_TRUE(names_phrase("a ledger lies open", "ledger"));
  // The phrase is searched as given, so the capital L hides the word.
  EXPECT_FALSE(names_phrase("a Ledger lies open", "ledger"));
  EXPECT_FALSE(names_phrase("the ledgers lie open", "ledger"));
  EXPECT_TRUE(names_phrase("the statues of gods stand", "statues of gods"));
  EXPECT_TRUE(opens_a_sentence("Dust falls. Blind beings wait.", "Blind beings"));
  EXPECT_FALSE(opens_a_sentence("Dust falls on blind beings.", "Blind beings"));
  EXPECT_FALSE(opens_a_sentence("Blind beings wait.", "Blind beings"));            // no sentence before it
  EXPECT_FALSE(opens_a_sentence("Dust falls. Blind beingsong.", "Blind beings"));  // not the whole word
}

TEST(TextForm, OwnLength) {
  // 4 spaces and 8 letters make 12 bytes, more than the width of 9.
  EXPECT_TRUE(has_own_length("    abcdefgh", 9, 4, 12));
  EXPECT_FALSE(has_own_length("    abcdefgh", 9, 4, 13));  // not the length given
  // This line does have 12 bytes; its closing space rejects it before the exact length is
  // compared.
  EXPECT_FALSE(has_own_length("    abcdefg ", 9, 4, 12));  // padded
  EXPECT_FALSE(has_own_length("   abcdefghi", 9, 4, 12));  // wrong indent
}

TEST(TextForm, Dashes) {
  // The literal is split after \x97 because a hex escape takes in the hex digits that follow, and
  // b is one of them.
  EXPECT_TRUE(has_dashes({"    a\x97"
                          "b  ",
                          "    c d   "},
                         '\x97', 1, 0));
  EXPECT_FALSE(has_dashes({"    a \x97"
                           "b "},
                          '\x97', 1, 0));                        // a space before the dash
  // The b on the next line does not count as a neighbour, since lines are not joined for this
  // check.
  EXPECT_FALSE(has_dashes({"    a-", "    b    "}, '-', 1, 0));  // a word split at the line end
  EXPECT_FALSE(has_dashes({"    a-b   "}, '-', 0, 0));           // a hyphen where none may stand
  EXPECT_FALSE(has_dashes({"    a b   "}, '-', 1, 0));           // the hyphen missing
  // Both kinds in one block, each counted to its own total.
  EXPECT_TRUE(has_dashes({"    a - b ", "    c-d   "}, '-', 1, 1));
  EXPECT_FALSE(has_dashes({"    a - b "}, '-', 1, 0));      // standing alone where it should join
  EXPECT_FALSE(has_dashes({"    a-b c-d   "}, '-', 1, 0));  // one too many
}

TEST(TextForm, LettersAndPunctuation) {
  EXPECT_TRUE(has_only_letters_and("    It's late, isn't it.   ", ".,'"));
  EXPECT_FALSE(has_only_letters_and("    Late!   ", ".,'"));
  // The full stop is listed but the digit is not, and a digit is no letter.
  EXPECT_FALSE(has_only_letters_and("    Page 7.   ", ".,'"));
}

// The indent is part of the sum the check makes: the first case needs 4 + 7 + 1 + 5 = 17 columns
// of 12, the second 4 + 3 + 1 + 3 = 11.
TEST(TextForm, BrokenOnlyWhereTheNextWordDoesNotFit) {
  // Room for 12 columns after the indent: "one two" (7) + " " + "three" (5) = 13.
  EXPECT_TRUE(is_not_broken_early("    one two     ", "    three", 4, 12));
  // "one" (3) + " " + "two" (3) = 7 fits in 12: broken early.
  EXPECT_FALSE(is_not_broken_early("    one         ", "    two three", 4, 12));
}

TEST(TextForm, PlainProseAndSentences) {
  EXPECT_TRUE(has_plain_prose("The dust settles. Nothing stirs."));
  // This case breaks only the direction rule and the next only the capital rule, so either fault
  // alone is enough to fail.
  EXPECT_FALSE(has_plain_prose("The dust settles to the west."));
  EXPECT_FALSE(has_plain_prose("The Dust settles."));
  EXPECT_TRUE(ends_a_sentence("Nothing stirs."));
  EXPECT_FALSE(ends_a_sentence("Nothing stirs"));
}

TEST(TextForm, RowsAndQuotedLines) {
  // The row's number 7 differs from its index 0, which shows that stands_as_quoted looks rows up
  // by number.
  const std::vector<world::LocationText> rows = {{7, "Seven", {"    a line   ", "    two      "}}};
  EXPECT_TRUE(is_row_of(rows[0], 7, "Seven", 2));
  EXPECT_FALSE(is_row_of(rows[0], 7, "Sevens", 2));
  EXPECT_FALSE(is_row_of(rows[0], 7, "Seven", 3));
  EXPECT_TRUE(stands_as_quoted(rows, {7, 2, "    two      "}));
  // The quote has 12 bytes where the stored line has 13; one missing space of padding is enough to
  // fail.
  EXPECT_FALSE(stands_as_quoted(rows, {7, 2, "    two     "}));
  EXPECT_FALSE(stands_as_quoted(rows, {7, 3, "    two      "}));
  EXPECT_EQ(object_of("EXAMINE GHOSTLY FACES"), "ghostly faces");
}
