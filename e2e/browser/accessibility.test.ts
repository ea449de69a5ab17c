// The main screens hold at zero accessibility violations, so later screens are
// built accessible too. axe-core is read into the page as a plain evaluation,
// which the page's own content-security policy does not apply to.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

interface Violation {
  id: string;
  help: string;
  nodes: { target: string[] }[];
}

/** Every violation on the page, one line each: rule, help text and the elements. */
async function violations(page: Page): Promise<string[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: (context: Document) => Promise<{ violations: Violation[] }> } }).axe;
    return (await axe.run(document)).violations;
  });
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
}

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
