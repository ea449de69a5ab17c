// The main screens hold at zero accessibility violations, so later screens are
// built accessible too.
import { describe, expect, it } from "vitest";
import { violations } from "./axe";
import { useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();

describe("accessibility of the main screens", () => {
  it("the welcome screen, the new-thesis form, the editor and the thesis settings have no violations", async () => {
    const { page, problems } = await watchedPage(await app.newContext({ locale: "it-IT" }));
    await page.goto(app.url);
    await page.locator("h1").waitFor();
    const screens: Record<string, string[]> = {};
    screens.welcome = await violations(page);

    await page.getByRole("button", { name: "Nuova tesi" }).click();
    await page.getByRole("textbox", { name: "Titolo" }).fill("Porti del Tirreno");
    screens["new thesis"] = await violations(page);

    await page.getByRole("button", { name: "Inizia a scrivere" }).click();
    await page.getByRole("textbox", { name: "Testo del capitolo" }).waitFor();
    screens.editor = await violations(page);

    await page.getByRole("button", { name: "Impostazioni della tesi" }).click();
    await page.getByRole("dialog").waitFor();
    screens["thesis settings"] = await violations(page);

    expect(screens).toEqual({ welcome: [], "new thesis": [], editor: [], "thesis settings": [] });
    expect(problems).toEqual([]);
  });
});
