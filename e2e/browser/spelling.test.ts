import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });

describe("spelling with a dictionary of one's own", () => {
  it("imports a dictionary from files, underlines an unknown word (checked in the dictionary worker) and drops the underline once the word is added", async () => {
    const { page, problems } = await watchedPage(await app.newContext({ locale: "it-IT" }));
    await page.addInitScript(() => {
      if (!localStorage.getItem("folium.appSettings")) localStorage.setItem("folium.appSettings", JSON.stringify({ spellcheck: "dictionaries" }));
    });
    await page.goto(app.url);
    await startThesis(page, "Porti del Tirreno");
    await chapterText(page).waitFor();

    await page.getByRole("button", { name: "Impostazioni della tesi" }).click();
    const dialog = page.locator("dialog.thesis-settings");
    await dialog.getByRole("tab", { name: "App" }).click();
    const chooser = page.waitForEvent("filechooser");
    await dialog.getByRole("button", { name: "Carica da file…" }).click();
    await (await chooser).setFiles([
      { name: "mio.dic", mimeType: "text/plain", buffer: Buffer.from("3\nuna\ncas/A\nbella\n") },
      { name: "mio.aff", mimeType: "text/plain", buffer: Buffer.from("SET UTF-8\nSFX A Y 1\nSFX A 0 a .\n") },
    ]);
    await expect.poll(() => dialog.getByRole("status").textContent()).toBe("Aggiunto: mio (3 parole)");
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });

    await chapterText(page).click();
    await page.keyboard.type("Una casa bella, una casaa.");
    const underlines = page.locator(".chapter-text .proof-spelling");
    await expect.poll(() => underlines.allTextContents(), { timeout: 15_000 }).toEqual(["casaa"]);
    await expect.poll(() => page.locator(".panel-buttons .badge").textContent()).toBe("1");
    await underlines.first().click();
    const popover = page.locator(".proof-popover");
    await expect(popover.locator("h4").textContent()).resolves.toBe("Ortografia");
    await popover.getByRole("button", { name: "Aggiungi al dizionario" }).click();
    await expect.poll(() => underlines.count(), { timeout: 15_000 }).toBe(0);
    await page.getByRole("button", { name: "Assistente", exact: true }).click();
    await expect.poll(() => page.locator(".assistant-panel .proof-status").textContent()).toBe("Nessun errore trovato");
    // The dictionary was read and checked in its worker, not on the page.
    expect(page.workers().map((w) => w.url())).toEqual([expect.stringMatching(/dictionaryWorker-[\w-]+\.js$/)]);
    expect(problems).toEqual([]);
  });
});
