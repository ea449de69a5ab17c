import { readFileSync } from "node:fs";
import mammoth from "mammoth";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();

const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });

describe("Word export in the browser build", () => {
  it("loads the writer only when its card is chosen and downloads a document Word can read", async () => {
    const context = await app.newContext({ locale: "it-IT", acceptDownloads: true });
    const { page, problems } = await watchedPage(context);
    const loaded: string[] = [];
    page.on("request", (request) => loaded.push(request.url()));
    await page.goto(app.url);
    await startThesis(page, "La città lenta");
    await chapterText(page).click();
    await page.keyboard.type("Un paragrafo scritto nel browser.");
    expect(loaded.some((url) => /exportDocx/.test(url))).toBe(false);
    await page.getByRole("button", { name: "Esporta (prova)" }).click();
    const download = page.waitForEvent("download");
    await page.locator('.export-card[data-format="docx"]').click();
    const file = await (await download).path();
    expect((await download).suggestedFilename()).toBe("La città lenta.docx");
    expect(loaded.some((url) => /exportDocx/.test(url))).toBe(true);
    const { value } = await mammoth.convertToHtml({ buffer: readFileSync(file) });
    expect(value).toContain("La città lenta");
    expect(value).toContain("Un paragrafo scritto nel browser.");
    expect(problems).toEqual([]);
  });
});
