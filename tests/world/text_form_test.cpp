// Each check of the prose form must reject the fault it names.
#include "text_form.hpp"

using namespace text_form;

TEST(TextForm, WidthAndIndent) {
  EXPECT_TRUE(has_width_and_indent("    a b  ", 9, 4));
  EXPECT_FALSE(has_width_and_indent("    a b ", 9, 4));    // one short
  EXPECT_FALSE(has_width_and_indent("     a b ", 9, 4));   // indent of 5
  EXPECT_FALSE(has_width_and_indent("   a b   ", 9, 4));   // indent of 3
  EXPECT_TRUE(has_width_and_indent("    abcdefgh", 9, 4, true));
  EXPECT_FALSE(has_width_and_indent("    abcdefg ", 9, 4, true));  // longer but padded
  EXPECT_FALSE(has_width_and_indent("    abcd ", 9, 4, true));     // not longer
}

TEST(TextForm, PrintableBytesAndSpecials) {
  EXPECT_TRUE(has_only_printable_bytes("    plain text"));
  EXPECT_FALSE(has_only_printable_bytes("    tab\there"));
  EXPECT_FALSE(has_only_printable_bytes("    dash\x97" "here"));
  EXPECT_TRUE(has_only_printable_bytes("    dash\x97" "here", {{9, 0x97}}));
  EXPECT_FALSE(has_only_printable_bytes("    dash\x97" "here", {{10, 0x97}}));  // wrong column
  EXPECT_FALSE(has_only_printable_bytes("    dash-here", {{9, 0x97}}));         // missing
}

TEST(TextForm, SingleSpaces) {
  EXPECT_TRUE(has_single_spaces("    one two three   "));
  EXPECT_FALSE(has_single_spaces("    one  two   "));
}

TEST(TextForm, ProseJoinsWords) {
  EXPECT_EQ(prose_of({"    The vines   ", "    hang low.  "}), "The vines hang low.");
}

TEST(TextForm, DirectionWords) {
  EXPECT_TRUE(names_no_direction("A beast feasts at least once."));
  EXPECT_FALSE(names_no_direction("The wind blows from the North."));
  EXPECT_FALSE(names_no_direction("an eastern door"));
  EXPECT_FALSE(names_no_direction("it leads westward"));
  EXPECT_FALSE(names_no_direction("the southern path"));
  EXPECT_TRUE(names_no_direction("the southern path", {"southern path"}));
}

TEST(TextForm, Capitals) {
  EXPECT_TRUE(has_capitals_only_at_sentence_start("Dust falls. It settles! Why? \"Hush.\" Quiet."));
  EXPECT_FALSE(has_capitals_only_at_sentence_start("Dust falls on the Stones."));
  EXPECT_FALSE(has_capitals_only_at_sentence_start("A Scarlet Macaw calls."));
  EXPECT_TRUE(has_capitals_only_at_sentence_start("A Scarlet Macaw calls.", {"Scarlet Macaw"}));
}

TEST(TextForm, NamedPhrase) {
  EXPECT_TRUE(names_phrase("a ledger lies open", "ledger"));
  EXPECT_FALSE(names_phrase("a Ledger lies open", "ledger"));
  EXPECT_FALSE(names_phrase("the ledgers lie open", "ledger"));
  EXPECT_TRUE(names_phrase("the statues of gods stand", "statues of gods"));
}
