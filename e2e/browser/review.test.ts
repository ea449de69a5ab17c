import { readFileSync } from "node:fs";
import mammoth from "mammoth";
import { describe, expect, it } from "vitest";
import { violations } from "./axe";
import { startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();

describe("supervisor review in the browser build", () => {
  it("sends a chapter, records its approval with the code from the file, shows it locked, and unlocks it", async () => {
    const context = await app.newContext({ locale: "it-IT", acceptDownloads: true });
    // The desktop hands mailto addresses to the mail program; here the address is only kept.
    await context.addInitScript(() => {
      (window as unknown as { opened: string[] }).opened = [];
      window.open = (url) => ((window as unknown as { opened: string[] }).opened.push(String(url)), null);
    });
    const { page, problems } = await watchedPage(context);
    await page.goto(app.url);
    await startThesis(page, "Città lente");
    const text = page.getByRole("textbox", { name: "Testo del capitolo" });
    await text.click();
    await page.keyboard.type("Il capitolo da approvare.");

    await page.getByRole("button", { name: "Revisione", exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "Revisione del relatore" });
    await dialog.getByLabel("E-mail del relatore").fill("m.bianchi@uni.it");
    const row = dialog.locator(".review-row").first();
    await row.getByRole("checkbox").check();
    const downloads: Array<{ name: string; path: string }> = [];
    page.on("download", async (d) => downloads.push({ name: d.suggestedFilename(), path: await d.path() }));
    await dialog.getByRole("button", { name: "Invia i capitoli selezionati al relatore" }).click();
    await expect.poll(() => dialog.getByRole("status").last().textContent()).toBe("Capitoli scaricati ed e-mail aperta: ricordati di allegarli.");

    const state = (await row.locator(".review-state").textContent())!;
    const code = state.replace("Inviato · ", "");
    expect(code).toMatch(/^[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3}$/);
    await expect.poll(() => downloads.length).toBeGreaterThanOrEqual(2);
    const word = downloads.find((d) => d.name.endsWith(".docx"))!;
    expect(word.name).toBe("Città lente - Introduzione.docx");
    const { value } = await mammoth.extractRawText({ buffer: readFileSync(word.path) });
    expect(value).toContain("Il capitolo da approvare.");
    expect(value).toContain(`Codice di approvazione: ${code}`);
    const opened = await page.evaluate(() => (window as unknown as { opened: string[] }).opened);
    expect(opened).toHaveLength(1);
    expect(opened[0]).toMatch(/^mailto:m\.bianchi@uni\.it\?subject=Revisione%20tesi%3A%20Citt%C3%A0%20lente&body=/);
    expect(decodeURIComponent(opened[0]!)).toContain(`codice di approvazione: ${code}`);

    await row.getByRole("button", { name: "Registra approvazione" }).click();
    await row.getByLabel("Codice di approvazione").fill(code.toLowerCase().replace(/-/g, " "));
    await row.getByLabel("Nome e cognome del relatore").fill("Prof. Bianchi");
    expect(await violations(page)).toEqual([]);
    await row.getByRole("button", { name: "Approva e blocca" }).click();
    await expect.poll(() => row.locator(".review-state").textContent()).toBe("Approvato da Prof. Bianchi");
    await dialog.getByRole("button", { name: "Chiudi" }).click();

    const banner = page.locator(".approved-banner");
    await expect.poll(() => banner.textContent()).toContain("Capitolo approvato da Prof. Bianchi. Il contenuto è bloccato.");
    expect(await text.getAttribute("contenteditable")).toBe("false");
    expect(await violations(page)).toEqual([]);
    await banner.getByRole("button", { name: "Scongela" }).click();
    await page.getByRole("dialog").getByRole("button", { name: "Conferma" }).click();
    await expect.poll(() => banner.count()).toBe(0);
    await expect.poll(() => text.getAttribute("contenteditable")).toBe("true");
    expect(problems).toEqual([]);
  });
});

describe("final version in the browser build", () => {
  it("freezes the thesis with an unlock code, keeps it read-only, and unfreezes it with the same code", async () => {
    const context = await app.newContext({ locale: "it-IT", acceptDownloads: true });
    const { page, problems } = await watchedPage(context);
    const downloads: string[] = [];
    page.on("download", (d) => downloads.push(d.suggestedFilename()));
    await page.goto(app.url);
    await startThesis(page, "Città lente");
    const text = page.getByRole("textbox", { name: "Testo del capitolo" });
    await text.click();
    await page.keyboard.type("Testo definitivo.");

    await page.getByRole("button", { name: "Tipografia", exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "Tipografia: versione definitiva" });
    await dialog.getByLabel("Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.").check();
    await dialog.getByRole("button", { name: "Avanti" }).click();
    await dialog.getByLabel("Codice di sblocco (almeno 4 caratteri)").fill("  rosa  ");
    await dialog.getByLabel("Ripeti il codice").fill("  rosa  ");
    await dialog.getByLabel("Confermo: questa è la versione definitiva per la tipografia.").check();
    expect(await violations(page)).toEqual([]);
    await dialog.getByRole("button", { name: "Salva e congela" }).click();
    await expect.poll(() => dialog.textContent()).toMatch(/Tesi congelata il .+\./);
    await expect.poll(() => downloads).toContain("Citta-lente.folium");
    await dialog.getByRole("button", { name: "Chiudi" }).click();

    expect(await text.getAttribute("contenteditable")).toBe("false");
    await expect.poll(() => page.getByRole("button", { name: "Tipografia (congelata)" }).count()).toBe(1);
    await page.locator(".frozen-banner").getByRole("button", { name: "Scongela…" }).click();
    const unfreeze = page.getByRole("dialog", { name: "Scongela la tesi" });
    await unfreeze.getByLabel("Codice di sblocco").fill("rosa");
    await unfreeze.getByLabel("Sono autorizzato a modificare la versione definitiva.").check();
    await unfreeze.getByLabel("Codice di sblocco").press("Enter");
    await expect.poll(() => page.locator(".frozen-banner").count()).toBe(0);
    await expect.poll(() => text.getAttribute("contenteditable")).toBe("true");
    expect(problems).toEqual([]);
  });
});
