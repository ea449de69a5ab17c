import { readFileSync } from "node:fs";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { bodyLines, chinesePdf, pdfWithPages } from "../../output/import/pdfTestKit";
import { useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
let dir: string;

beforeEach(async () => {
  dir = await mkdtemp(join(tmpdir(), "folium-import-"));
});

afterEach(async () => {
  await rm(dir, { recursive: true, force: true });
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/** The accessibility rules the dialog breaks, by rule name. */
async function violations(page: Page): Promise<string[]> {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run: (context: Document) => Promise<{ violations: { id: string }[] }> } }).axe;
    return (await axe.run(document)).violations.map((v) => v.id);
  });
}

const toast = (page: Page) => page.locator(".toasts .toast");
const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });

async function choose(page: Page, button: string, file: string): Promise<void> {
  // Listening before the click: the picker's interception is switched on asynchronously.
  const chooser = page.waitForEvent("filechooser");
  await page.getByRole("button", { name: button }).click();
  await (await chooser).setFiles(file);
}

describe("import in the browser build", () => {
  it("makes a new thesis from a Markdown file on the welcome screen", async () => {
    const { page, problems } = await watchedPage(await app.newContext({ locale: "it-IT" }));
    const file = join(dir, "Mobilità dolce.md");
    await writeFile(file, "# Introduzione\n\nLe città cambiano.\n\n# 1. Il metodo\n\n## 1.1 Interviste\n\nVenti <b>voci</b>.\n");
    await page.goto(app.url);
    await choose(page, "Importa da Word, PDF o Markdown", file);
    await expect.poll(() => toast(page).textContent()).toContain("Tesi creata da Mobilità dolce.md: 2 capitoli");
    await expect(page.getByRole("textbox", { name: "Titolo della tesi" }).inputValue()).resolves.toBe("Mobilità dolce");
    await expect(chapterText(page).textContent()).resolves.toBe("Le città cambiano.");
    await page.getByText("Il metodo", { exact: true }).first().click();
    await expect.poll(() => chapterText(page).innerHTML()).toContain("<h2");
    await expect(chapterText(page).textContent()).resolves.toBe("IntervisteVenti <b>voci</b>.");
    expect(problems).toEqual([]);
  });

  it("reads a PDF in its worker and attaches its pages, locked, into the open thesis", async () => {
    const { page, problems } = await watchedPage(await app.newContext({ locale: "it-IT" }));
    const file = join(dir, "Articolo.pdf");
    const text = bodyLines(["Un articolo già pubblicato che deve restare com'è,", "con il suo testo e le sue pagine numerate."]);
    await writeFile(file, await pdfWithPages([text, text]));
    const workers: string[] = [];
    page.on("worker", (worker) => workers.push(worker.url()));
    await page.goto(app.url);
    await page.getByRole("button", { name: "Nuova tesi" }).click();
    await page.getByRole("button", { name: "Inizia a scrivere" }).click();
    await choose(page, "Importa Word, PDF, Markdown…", file);
    const dialog = page.getByRole("dialog", { name: "Importa un PDF" });
    await dialog.getByText("2 pagine").waitFor();
    await expect(dialog.getByRole("radio", { name: "Testo integrato e modificabile" }).isEnabled()).resolves.toBe(true);
    await expect(violations(page)).resolves.toEqual([]);
    await dialog.getByRole("radio", { name: /In un nuovo capitolo/ }).check();
    await dialog.getByRole("button", { name: "Importa" }).click();
    await expect.poll(() => toast(page).textContent(), { timeout: 30_000 }).toContain("2 pagine di «Articolo.pdf» allegate, non modificabili");
    const images = page.locator(".pdf-page-view img");
    await expect.poll(() => images.count()).toBe(2);
    await expect(images.first().getAttribute("src")).resolves.toMatch(/^data:image\/jpeg;base64,/);
    // Parsed off the page, in the bundle's own worker file (not a blob wrapper); the spelling dictionaries have a worker of their own.
    expect(workers.filter((url) => !/\/assets\/dictionaryWorker-/.test(url))).toEqual([expect.stringMatching(/\/assets\/pdf\.worker\.min-[\w-]+\.mjs$/)]);
    expect(problems).toEqual([]);
  });

  it("reads text set in a Chinese font that is not embedded, through the reader's character maps", async () => {
    const { page, problems } = await watchedPage(await app.newContext({ locale: "it-IT" }));
    const file = join(dir, "中文.pdf");
    const lines = ["城市中的慢行交通正在改变人们每天的出行方式和习惯", "市政府需要与市民一起规划自行车道和步行区域"];
    await writeFile(file, chinesePdf(lines));
    await page.goto(app.url);
    await page.getByRole("button", { name: "Nuova tesi" }).click();
    await page.getByRole("button", { name: "Inizia a scrivere" }).click();
    await choose(page, "Importa Word, PDF, Markdown…", file);
    const dialog = page.getByRole("dialog", { name: "Importa un PDF" });
    await dialog.getByText("1 pagine").waitFor();
    await dialog.getByRole("radio", { name: "Testo integrato e modificabile" }).check();
    await dialog.getByRole("radio", { name: /In un nuovo capitolo/ }).check();
    await dialog.getByRole("button", { name: "Importa" }).click();
    await expect.poll(() => toast(page).textContent()).toContain("Testo di «中文.pdf» integrato nella tesi");
    await expect(chapterText(page).textContent()).resolves.toBe(lines.join(""));
    expect(problems).toEqual([]);
  });
});
