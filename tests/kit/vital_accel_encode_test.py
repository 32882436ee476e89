#!/usr/bin/env python3
# The accelerated VITAL encoder against hand-written words.
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vital_accel_encode as va  # noqa: E402


class Encoder(unittest.TestCase):
    def test_expressions(self):
        rows = [
            ("s4 s2 #0 lookup2 store:5", [0, 4, 0, 2, 1, 0, 18, 20, 5]),
            ("s3 '0' = return", [0, 3, 1, 2, 8, 22]),
            ("s0 '1' = return", [0, 0, 1, 3, 8, 22]),
            ("#7 #5 #2 store_n:3,4", [1, 7, 1, 5, 1, 2, 21, 3, 4]),
            ("s0 s2 and not to_x01 return", [0, 0, 0, 2, 2, 7, 19, 22]),
            ("s1 s2 land s3 lnot lor return", [0, 1, 0, 2, 14, 0, 3, 16, 15, 22]),
        ]
        for text, words in rows:
            self.assertEqual(va.expression(text), words, text)
        with self.assertRaises(ValueError):
            va.expression("s1 sqrt")

    def test_functions_and_words(self):
        self.assertEqual(va.function_words("or2", [4, 3], [0]), [8, 0, 1, 2, 4, 3, 0])
        self.assertEqual(va.function_words("mux2", [1, 0, 5], [0]), [33, 0, 1, 3, 1, 0, 5, 0])
        self.assertEqual(va.function_words("and_list", [], [0]), [1, 0, 1, 0, 0])
        self.assertEqual(va.assignment_words([2], [4]), [1, 2, 4])
        self.assertEqual(va.process_words("slot", 1, 3, 9, 1, 3, 3, 1), ["slot", 1, 3, 0, 0, 9, 1, 3, 3, 1, 1])

    def test_control_words(self):
        self.assertEqual(va.control_word(5), 0x500)
        self.assertEqual(va.control_word(5, 6), 0x506)
        self.assertEqual(va.control_word(3, 2, condition_bit=4), 0x840302)

    def test_selection_table(self):
        # Row 0 "1-" gives 1, row 1 "0B" gives 0; the second block holds
        # row 32 ("X-", 1) alone.
        rows = [("1-", 1), ("0B", 0)] + [("XX", 0)] * 30 + [("X-", 1)]
        words = va.selection_table_words(rows)
        self.assertEqual(words[:3], [2, 2, 14])
        ones = (1 << 30) - 1 << 2
        self.assertEqual(words[3:10], [ones, 2, 1, 1 | ones, 3, 3, 1])
        self.assertEqual(words[10:17], [1, 0, 0, 1, 1, 1, 1])
        with self.assertRaises(AssertionError):
            va.selection_table_words([("1-", 1), ("0", 0)])


if __name__ == "__main__":
    unittest.main()
