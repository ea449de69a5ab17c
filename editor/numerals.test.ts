import { describe, expect, it } from "vitest";
import { fromCjkNumeral, fromRoman, toCjkNumeral, toRoman } from "./numerals";

describe("Roman numerals", () => {
  it.each([
    [1, "I"],
    [4, "IV"],
    [9, "IX"],
    [14, "XIV"],
    [19, "XIX"],
    [39, "XXXIX"],
    [40, "XXXX"],
  ])("%i is written %s", (n, roman) => {
    expect(toRoman(n)).toBe(roman);
  });

  it("reads 1 to 39 in any case and nothing else", () => {
    for (let n = 1; n <= 39; n++) expect(fromRoman(toRoman(n).toLowerCase())).toBe(n);
    for (const text of ["IIII", "VV", "IXI", "L", "XL", "C", "", "Civ"]) expect(fromRoman(text)).toBeNull();
  });
});

describe("Chinese numerals", () => {
  it("writes and reads 1 to 20, and nothing beyond", () => {
    expect(toCjkNumeral(1)).toBe("一");
    expect(toCjkNumeral(10)).toBe("十");
    expect(toCjkNumeral(11)).toBe("十一");
    expect(toCjkNumeral(20)).toBe("二十");
    expect(toCjkNumeral(21)).toBeNull();
    expect(fromCjkNumeral("十九")).toBe(19);
    expect(fromCjkNumeral("二十一")).toBeNull();
  });
});
