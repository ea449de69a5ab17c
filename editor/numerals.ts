// Number forms that chapter titles carry: Roman numerals and the Chinese (and
// Japanese) numerals of 第N章.

const ROMAN_STEPS: readonly [number, string][] = [
  [10, "X"],
  [9, "IX"],
  [5, "V"],
  [4, "IV"],
  [1, "I"],
];

/** Written with X, IX, V, IV and I only, largest first: chapter numbers stay well below 40. */
export function toRoman(n: number): string {
  let out = "";
  let rest = n;
  for (const [value, digits] of ROMAN_STEPS) {
    while (rest >= value) {
      out += digits;
      rest -= value;
    }
  }
  return out;
}

const ROMAN_READ = new Map<string, number>();
for (let n = 1; n <= 39; n++) ROMAN_READ.set(toRoman(n), n);

/** The value of a Roman numeral from 1 to 39 in any case; null for anything else ("IIII", "L", "Civ"). */
export function fromRoman(text: string): number | null {
  return ROMAN_READ.get(text.toUpperCase()) ?? null;
}

const CJK_NUMERALS = [
  "一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
  "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
] as const;

/** 1 to 20 in Chinese numerals; null beyond, where titles fall back to digits. */
export function toCjkNumeral(n: number): string | null {
  return CJK_NUMERALS[n - 1] ?? null;
}

export function fromCjkNumeral(text: string): number | null {
  const i = (CJK_NUMERALS as readonly string[]).indexOf(text);
  return i < 0 ? null : i + 1;
}
