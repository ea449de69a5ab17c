import { beforeEach, describe, expect, it } from "vitest";
import { appendPlaceholder, decimalComma, withStored } from "./pageChoices";
import { kelvinName, normalizeHex, parseRecentColors, readRecentColors, rememberColor, temperatureText, withRecentColor } from "./sheetColour";

describe("temperature names", () => {
  it.each([
    [2700, "molto calda"],
    [3599, "molto calda"],
    [3600, "calda"],
    [4999, "calda"],
    [5000, "leggermente calda"],
    [6199, "leggermente calda"],
    [6200, "neutra"],
    [6800, "neutra"],
    [6801, "fredda"],
    [8499, "fredda"],
    [8500, "molto fredda"],
    [10000, "molto fredda"],
  ])("%i K is %s", (kelvin, name) => {
    expect(kelvinName(kelvin)).toBe(name);
  });

  it("reads value, unit and name", () => {
    expect(temperatureText(6500)).toBe("6500 K · neutra");
  });
});

describe("colours", () => {
  it.each([
    ["#fbf7ec", "#FBF7EC"],
    [" FBF7EC ", "#FBF7EC"],
    ["#abc", "#AABBCC"],
    ["#FBF7E", null],
    ["red", null],
    ["#FBF7ECC", null],
    [42, null],
  ])("%j is stored as %j", (input, stored) => {
    expect(normalizeHex(input)).toBe(stored);
  });

  it("keeps recent colours newest first, once each, at most ten", () => {
    const ten = Array.from({ length: 10 }, (_, i) => `#00000${i}`);
    expect(withRecentColor(ten, "#000003")).toEqual(["#000003", ...ten.filter((c) => c !== "#000003")]);
    expect(withRecentColor(ten, "#ffffff")).toEqual(["#FFFFFF", ...ten.slice(0, 9)]);
    expect(withRecentColor(["#FFFFFF"], "nope")).toEqual(["#FFFFFF"]);
  });

  it.each([
    [null, []],
    ["not json", []],
    ['{"a":1}', []],
    ['["#abcdef", 3, "#ABCDEF", "x", "#111111"]', ["#ABCDEF", "#111111"]],
  ])("reads stored recent colours %j", (stored, list) => {
    expect(parseRecentColors(stored)).toEqual(list);
  });

  describe("in local storage", () => {
    beforeEach(() => localStorage.clear());
    it("remembers a chosen colour for the next time", () => {
      rememberColor("#111111");
      rememberColor("#eef3f8");
      rememberColor("#111111");
      expect(readRecentColors()).toEqual(["#111111", "#EEF3F8"]);
      expect(localStorage.getItem("folium.recentPaperColors")).toBe('["#111111","#EEF3F8"]');
    });
  });
});

describe("page choices", () => {
  it("writes decimals with a comma", () => {
    expect([10.5, 12, 1.15].map(decimalComma)).toEqual(["10,5", "12", "1,15"]);
  });

  it("keeps a stored value the list does not offer", () => {
    expect(withStored([10, 12], 11)).toEqual([10, 11, 12]);
    expect(withStored([10, 12], 12)).toEqual([10, 12]);
  });

  it.each([
    ["", "{pagina}", "{pagina}"],
    ["Pag.", "{pagina}", "Pag. {pagina}"],
    ["{titolo} ", "{anno}", "{titolo}  {anno}"],
  ])("%j plus %s gives %j", (value, token, result) => {
    expect(appendPlaceholder(value, token)).toBe(result);
  });
});
