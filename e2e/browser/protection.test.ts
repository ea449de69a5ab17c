import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();

const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });
const WORDS = "Interviste riservate ai pescatori di Chioggia.";
const PASSWORD = "marea alta 1966";

describe("a protected thesis in the browser build", () => {
  it("is protected from the settings, shows its recovery code, and after a reload opens only with the password", async () => {
    const context = await app.newContext({ locale: "it-IT", acceptDownloads: true });
    const { page, problems } = await watchedPage(context);
    await page.goto(app.url);
    await startThesis(page, "Laguna");
    await chapterText(page).click();
    await page.keyboard.type(WORDS);

    await page.getByRole("button", { name: "Impostazioni della tesi" }).click();
    await page.getByRole("tab", { name: "Protezione" }).click();
    await page.getByRole("button", { name: "Proteggi con una password…" }).click();
    await page.getByLabel("Password", { exact: true }).fill(PASSWORD);
    await page.getByLabel("Ripeti la password").fill(PASSWORD);
    await page.getByLabel("Promemoria (facoltativo, leggibile da chiunque)").fill("alluvione");
    await page.getByRole("checkbox", { name: /^Ho capito/ }).check();
    // Without the host, saving offers the sealed file as a download.
    const downloaded = page.waitForEvent("download");
    await page.getByRole("button", { name: "Proteggi la tesi" }).click();
    const file = await (await downloaded).path();
    expect(file).toBeTruthy();

    await page.getByText("La tesi è ora protetta con la password.").waitFor();
    const code = (await page.locator(".recovery-code").textContent())!;
    expect(code).toMatch(/^([A-Z0-9]{5}-){6}[A-Z0-9]{2}$/);
    await page.getByRole("button", { name: "Fatto, l’ho salvato" }).click();
    await page.getByText("Questa tesi è cifrata con una password.").waitFor();

    const copy = (await page.evaluate(() => localStorage.getItem("folium.autosave")))!;
    expect(JSON.parse(copy)).toMatchObject({ folium: "encrypted", iter: 310000, hint: "alluvione" });
    for (const secret of [WORDS, "Laguna", PASSWORD, code]) expect(copy).not.toContain(secret);

    await page.reload();
    await page.getByRole("button", { name: /Riprendi la tesi protetta/ }).click();
    await page.getByText("Promemoria: alluvione").waitFor();
    await page.getByLabel("Password", { exact: true }).fill("marea bassa");
    await page.getByRole("button", { name: "Apri", exact: true }).click();
    await page.getByText("Password o codice di recupero non corretti.").waitFor();
    await page.getByLabel("Password", { exact: true }).fill(PASSWORD);
    await page.getByRole("button", { name: "Apri", exact: true }).click();
    await expect(chapterText(page).textContent()).resolves.toBe(WORDS);
    expect(problems).toEqual([]);
    await context.close();
  });
});
