import type { BrowserContext } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
let context: BrowserContext;

// A fresh context per test: its own local storage, so no test sees another's choices.
beforeEach(async () => {
  context = await app.newContext({ locale: "it-IT" });
});

describe("the app in a browser", () => {
  it("starts cleanly under the content security policy", async () => {
    const { page, problems } = await watchedPage(context);
    const response = await page.goto(app.url);
    expect(response?.headers()["content-security-policy"]).toContain("script-src 'self'");
    await expect(page.locator("h1").textContent()).resolves.toBe("Ti diamo il benvenuto in Folium");
    await page.locator(".welcome .note").waitFor();
    // Open the settings panel too, so its first draw counts.
    await page.getByRole("button", { name: "Impostazioni" }).click();
    await page.getByRole("dialog").getByText("Nel browser le chiavi dei servizi non vengono salvate.").waitFor();
    await page.getByRole("checkbox", { name: "Avvisami quando esce una nuova versione" }).uncheck();
    const stored = await page.evaluate(() => localStorage.getItem("folium.appSettings"));
    expect(JSON.parse(stored ?? "{}")).toMatchObject({ checkUpdates: false });
    expect(problems).toEqual([]);
  });

  it("lays the page out right to left in Arabic and keeps the choice after a reload", async () => {
    const { page, problems } = await watchedPage(context);
    await page.goto(app.url);
    await page.getByRole("combobox", { name: "Lingua dell’interfaccia" }).selectOption("ar");
    await page.getByRole("button", { name: "الإعدادات" }).waitFor();

    const layout = () =>
      page.evaluate(() => {
        const html = document.documentElement;
        const box = (selector: string) => document.querySelector(selector)!.getBoundingClientRect();
        return {
          lang: html.lang,
          dir: html.dir,
          direction: getComputedStyle(document.querySelector(".top-bar")!).direction,
          brandIsRightOfTools: box(".brand").left > box(".top-bar-tools").right,
          settingsIsLeftOfPicker: box(".settings-button").right <= box(".language-picker").left,
        };
      });
    const expected = {
      lang: "ar",
      dir: "rtl",
      direction: "rtl",
      brandIsRightOfTools: true,
      settingsIsLeftOfPicker: true,
    };
    expect(await layout()).toEqual(expected);

    await page.reload();
    await page.getByRole("button", { name: "الإعدادات" }).waitFor();
    expect(await layout()).toEqual(expected);
    expect(await page.evaluate(() => localStorage.getItem("folium.uiLang"))).toBe("ar");
    expect(problems).toEqual([]);
  });

  it("cycles the theme from the top bar", async () => {
    const { page, problems } = await watchedPage(context);
    await page.goto(app.url);
    const button = page.locator(".top-bar .theme-button");
    const seen: [string | null, string | null][] = [];
    for (let i = 0; i < 4; i++) {
      seen.push([await button.textContent(), await page.locator("html").getAttribute("data-theme")]);
      if (i < 3) await button.click();
    }
    expect(seen).toEqual([
      ["Tema: automatico", null],
      ["Tema: chiaro", "light"],
      ["Tema: scuro", "dark"],
      ["Tema: automatico", null],
    ]);
    expect(problems).toEqual([]);
  });
});
