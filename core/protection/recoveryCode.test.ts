import { describe, expect, it } from "vitest";
import { generateRecoveryCode, normalizeRecovery, RECOVERY_ALPHABET } from "./recoveryCode";

const bytesOf = (values: number[]) => () => Uint8Array.from(values);

describe("generateRecoveryCode", () => {
  it.each([
    ["all zero bits", new Array(20).fill(0), "AAAAA-AAAAA-AAAAA-AAAAA-AAAAA-AAAAA-AA"],
    ["all one bits", new Array(20).fill(255), "99999-99999-99999-99999-99999-99999-99"],
    // 0x08 0x86 0x42 = 00001 00010 00011 00100 0010 …: values 1, 2, 3, 4 read most significant bit first
    ["bits read from the top of each byte", [0x08, 0x86, 0x42, ...new Array(17).fill(0)], "BCDEE-AAAAA-AAAAA-AAAAA-AAAAA-AAAAA-AA"],
  ])("writes %s as 32 symbols in groups of five", (_name, bytes, code) => {
    expect(generateRecoveryCode(bytesOf(bytes))).toBe(code);
  });

  it("uses the 32 symbols in order: value 21 is Z, 22 is 0, no I, L, O or U", () => {
    expect(RECOVERY_ALPHABET).toHaveLength(32);
    expect(RECOVERY_ALPHABET[21]).toBe("Z");
    expect(RECOVERY_ALPHABET[22]).toBe("0");
    expect(RECOVERY_ALPHABET).not.toMatch(/[ILOU]/);
  });

  it("a fresh code loses only its hyphens when normalised", () => {
    const code = generateRecoveryCode();
    expect(code).toMatch(/^([A-Z0-9]{5}-){6}[A-Z0-9]{2}$/);
    expect(normalizeRecovery(code)).toBe(code.replaceAll("-", ""));
  });
});

describe("normalizeRecovery", () => {
  it.each([
    ["lower case with spaces", "abcde fghjk", "ABCDEFGHJK"],
    ["misread letters", "IiLlOoUu", "111100VV"],
    ["punctuation and accents dropped", "AB-CD_EF.GH è", "ABCDEFGH"],
  ])("%s", (_name, typed, expected) => {
    expect(normalizeRecovery(typed)).toBe(expected);
  });
});
