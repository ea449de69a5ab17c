import { describe, expect, it } from "vitest";
import { tableMeasurer } from "./measure";

const font = (name: string, extra: Partial<{ bold: boolean; italic: boolean; spacing: number; scale: number }> = {}) => ({ name, size: 12, bold: false, italic: false, ...extra });

describe("tableMeasurer", () => {
  const m = tableMeasurer();

  it.each([
    // The originals' advance widths in 2048ths of an em, at 12 pt:
    // Times New Roman T 1251, e 909, s 797, i 569; Arial T 1251, e 1139, s 1024, i 455;
    // Courier New 1229 each; Calibri T 998, e 1019, s 801, i 470.
    ["Times New Roman", "Tesi", (3526 * 12) / 2048],
    ["Arial", "Tesi", (3869 * 12) / 2048],
    ["Courier New", "Tesi", (4 * 1229 * 12) / 2048],
    ["Calibri", "Tesi", (3288 * 12) / 2048],
    ["Carlito", "Tesi", (3288 * 12) / 2048],
  ])("%s measures %s", (name, text, width) => {
    expect(m.width(text, font(name))).toBeCloseTo(width, 1);
  });

  it("adds character spacing and horizontal scale, and tells bold from regular", () => {
    const plain = m.width("abc", font("Arial"));
    expect(m.width("abc", font("Arial", { spacing: 1 }))).toBeCloseTo(plain + 3, 5);
    expect(m.width("abc", font("Arial", { scale: 50 }))).toBeCloseTo(plain / 2, 5);
    expect(m.width("abc", font("Arial", { bold: true }))).toBeGreaterThan(plain);
  });

  it("gives Word's single line heights: 13.8 pt for Times New Roman and 14.65 pt for Calibri at 12 pt", () => {
    expect(m.lineMetrics(font("Times New Roman")).height).toBeCloseTo(13.8, 1);
    expect(m.lineMetrics(font("Calibri")).height).toBeCloseTo(14.65, 1);
  });

  it("knows which fonts it has, and counts characters it cannot measure", () => {
    expect(m.hasFont("EB Garamond")).toBe(false);
    expect(m.hasFont("Liberation Serif")).toBe(true);
    const unknown = { count: 0 };
    m.width("a论文", font("Times New Roman"), unknown);
    expect(unknown.count).toBe(2);
  });
});
