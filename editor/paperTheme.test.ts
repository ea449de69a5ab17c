import { describe, expect, it } from "vitest";
import type { ThesisLayout } from "../core/thesisTypes";
import { blackbody, paperTheme, relativeLuminance } from "./paperTheme";

type Sheet = Pick<ThesisLayout, "paperMode" | "paperTemperature" | "paperColor">;
const sheet = (patch: Partial<Sheet>): Sheet => ({ paperMode: "white", paperTemperature: 5000, paperColor: "#FBF7EC", ...patch });

describe("paperTheme", () => {
  it("gives a white sheet with dark text in white mode, whatever colour is stored", () => {
    expect(paperTheme(sheet({ paperColor: "#1E2128" }))).toEqual({
      bg: "#FFFFFF",
      text: "#111111",
      muted: "#757575",
      line: "#B8B8B8",
      link: "#1F4E79",
      dark: false,
    });
  });

  it.each([
    [5000, "#FFF6EF"],
    [2700, "#FFE3C9"],
    [10000, "#EEF3FF"],
  ])("lightens the blackbody colour of %i K to %s", (kelvin, bg) => {
    expect(paperTheme(sheet({ paperMode: "temperature", paperTemperature: kelvin })).bg).toBe(bg);
  });

  it("turns the text light on a dark free colour and mixes muted text and rules from both", () => {
    expect(paperTheme(sheet({ paperMode: "color", paperColor: "#1E2128" }))).toEqual({
      bg: "#1E2128",
      text: "#ECE9E1",
      muted: "#959593",
      line: "#5C5D60",
      link: "#9CC3F0",
      dark: true,
    });
  });

  it.each([
    ["#fbf7ec", "#FBF7EC"],
    ["#abc", "#AABBCC"],
    ["blu", "#FFFFFF"],
    ["#12345", "#FFFFFF"],
    ["", "#FFFFFF"],
  ])("reads the free colour %j as %s", (stored, bg) => {
    expect(paperTheme(sheet({ paperMode: "color", paperColor: stored })).bg).toBe(bg);
  });
});

describe("blackbody", () => {
  it("follows each branch of the approximation", () => {
    expect(blackbody(1500)).toEqual([255, 108, 0]);
    expect(blackbody(6600)).toEqual([255, 255, 253]);
    expect(blackbody(6700)).toEqual([254, 249, 255]);
  });
});

describe("relativeLuminance", () => {
  it("is 1 for white, 0 for black and uses the linear segment for dark channels", () => {
    expect(relativeLuminance([255, 255, 255])).toBeCloseTo(1, 10);
    expect(relativeLuminance([0, 0, 0])).toBe(0);
    expect(relativeLuminance([10, 10, 10])).toBeCloseTo(10 / 255 / 12.92, 10);
  });
});
