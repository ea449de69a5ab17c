import type { Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { OPENAI_BASE_URL } from "../../core/config";
import { startFakeAiServices, type FakeAiServices } from "../../tools/fakeAiServices";
import { startFakeDictionaryServices, type FakeDictionaryServices } from "../../tools/fakeDictionaryServices";
import { offlineContext, startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
let fake: FakeAiServices;
let dictionaries: FakeDictionaryServices;

beforeAll(async () => {
  fake = await startFakeAiServices();
  dictionaries = await startFakeDictionaryServices();
});
afterAll(async () => {
  await fake?.close();
  await dictionaries?.close();
});

/** The AI service and Wiktionary (which the panel asks about the word under the caret), both local. */
function forward(url: URL): string | null {
  if (url.href.startsWith(`${OPENAI_BASE_URL}/`)) return fake.openaiBase + url.href.slice(OPENAI_BASE_URL.length);
  const wiki = /^([a-z]+)\.wiktionary\.org$/.exec(url.hostname);
  return wiki ? `${dictionaries.origin}/${wiki[1]}${url.pathname}${url.search}` : null;
}

const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });
const tool = (page: Page, name: string) => page.getByRole("toolbar", { name: "Formattazione" }).getByRole("button", { name, exact: true });
const panel = (page: Page) => page.locator(".assistant-panel");

async function texts(list: Locator): Promise<string[]> {
  return (await list.allTextContents()).map((text) => text.replace(/\s+/g, " ").trim());
}

describe("the writing assistant in the browser build", () => {
  it("connects a service, improves a sentence and applies a suggestion, keeping the footnote", async () => {
    const context = await app.newContext({ locale: "it-IT" });
    const blocked = await offlineContext(context, new URL(app.url).origin, forward);
    const { page, problems } = await watchedPage(context);
    await page.goto(app.url);
    await startThesis(page, "Porti del Tirreno");

    // The OpenAI-compatible service at its default address, with a key and a model.
    await page.getByRole("button", { name: "Impostazioni", exact: true }).click();
    const settings = page.locator("dialog.settings-dialog");
    await settings.getByLabel("Chiave", { exact: true }).fill("sk-test");
    await settings.getByLabel("Modello", { exact: true }).fill("fake-model");
    await settings.getByLabel("Modello", { exact: true }).press("Tab");
    await settings.getByRole("button", { name: "Prova" }).nth(1).click();
    await expect.poll(() => settings.locator('[role="status"]').textContent()).toBe("Funziona! The thesis analyses soft mobility in Italian cities.");
    await settings.getByRole("button", { name: "Chiudi" }).click();

    await chapterText(page).click();
    await page.keyboard.type("Il porto di Genova cresce");
    await tool(page, "Nota a piè di pagina").click();
    const noteField = page.getByRole("textbox", { name: "Testo della nota…" });
    await expect.poll(() => noteField.evaluate((field) => field === document.activeElement)).toBe(true);
    await page.keyboard.type("Autorità portuale, 2024.");
    await chapterText(page).click();
    await page.keyboard.press("Control+End");
    await page.keyboard.type(". Le navi arrivano dal mare.");

    await page.keyboard.press("Control+Shift+A");
    await panel(page).getByRole("button", { name: "Come migliorare la frase" }).click();
    await panel(page).locator(".rewrites li").first().getByRole("button", { name: "Sostituisci" }).click();
    await expect.poll(() => chapterText(page).locator("p").first().textContent()).toBe("Il porto di Genova cresce1. Le navi arrivano dal mare in modo più chiaro.");

    // A finished sentence of six words gets a card a moment later; Applica puts it in its place.
    await page.keyboard.press("Control+End");
    await page.keyboard.type(" Il traffico delle merci raddoppia ogni anno.");
    const card = panel(page).locator(".suggestion-card");
    await expect.poll(() => card.count(), { timeout: 15_000 }).toBe(1);
    await expect(texts(card.locator("p"))).resolves.toEqual(["Il traffico delle merci raddoppia ogni anno.", "Il traffico delle merci raddoppia ogni anno, in sintesi.", "Chiude il concetto."]);
    await card.getByRole("button", { name: "Applica" }).click();
    await expect.poll(() => chapterText(page).locator("p").first().textContent()).toBe(
      "Il porto di Genova cresce1. Le navi arrivano dal mare in modo più chiaro. Il traffico delle merci raddoppia ogni anno, in sintesi.",
    );
    await expect(texts(chapterText(page).locator(".chip-footnote"))).resolves.toEqual(["1"]);
    await expect(noteField.inputValue()).resolves.toBe("Autorità portuale, 2024.");

    // The sentence that holds the note is never replaced.
    await chapterText(page).locator("p").first().click({ position: { x: 5, y: 5 } });
    await panel(page).getByRole("button", { name: "Come migliorare la frase" }).click();
    await panel(page).locator(".rewrites li").first().getByRole("button", { name: "Sostituisci" }).click();
    await expect.poll(() => panel(page).getByRole("alert").textContent()).toContain("Questa parte contiene citazioni o note");
    await expect(texts(chapterText(page).locator(".chip-footnote"))).resolves.toEqual(["1"]);

    expect(problems).toEqual([]);
    expect(blocked).toEqual([]);
  });
});
