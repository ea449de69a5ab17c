import { afterEach, describe, expect, it } from "vitest";
import { nextTheme, setTheme, startTheme, themeLabel, type Theme } from "./theme";

afterEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
});

describe("theme", () => {
  it("cycles system → light → dark → system with the button's texts", () => {
    const seen: [Theme, string][] = [];
    let theme: Theme = "system";
    for (let i = 0; i < 4; i++) {
      seen.push([theme, themeLabel(theme)]);
      theme = nextTheme(theme);
    }
    expect(seen).toEqual([
      ["system", "Tema: automatico"],
      ["light", "Tema: chiaro"],
      ["dark", "Tema: scuro"],
      ["system", "Tema: automatico"],
    ]);
  });

  it.each([
    ["dark", "dark"],
    ["light", "light"],
    ["system", null],
  ] as [Theme, string | null][])("%s sets the root attribute to %s and is remembered", (theme, attribute) => {
    document.documentElement.setAttribute("data-theme", "light");
    setTheme(theme);
    expect(document.documentElement.getAttribute("data-theme")).toBe(attribute);
    expect(localStorage.getItem("folium.theme")).toBe(theme);
  });

  it.each([
    [null, "system", null],
    ["sepia", "system", null],
    ["dark", "dark", "dark"],
  ])("a stored %s starts as %s", (stored, theme, attribute) => {
    if (stored !== null) localStorage.setItem("folium.theme", stored);
    document.documentElement.setAttribute("data-theme", "light");
    expect(startTheme()).toBe(theme);
    expect(document.documentElement.getAttribute("data-theme")).toBe(attribute);
  });
});
