import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { BrowserContext, Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
let downloads: string;

beforeEach(async () => {
  downloads = await mkdtemp(join(tmpdir(), "folium-downloads-"));
});

afterEach(async () => {
  await rm(downloads, { recursive: true, force: true });
});

/** A fresh context has its own local storage: nothing one test leaves behind reaches another. */
function freshContext(): Promise<BrowserContext> {
  return app.newContext({ locale: "it-IT", acceptDownloads: true });
}

const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });
const titleField = (page: Page) => page.getByRole("textbox", { name: "Titolo della tesi" });
const toast = (page: Page) => page.locator(".toasts .toast");

async function startThesis(page: Page, title: string, words: string): Promise<void> {
  await page.getByRole("button", { name: "Nuova tesi" }).click();
  await page.getByRole("textbox", { name: "Titolo" }).fill(title);
  await page.getByRole("button", { name: "Inizia a scrivere" }).click();
  await chapterText(page).click();
  await page.keyboard.type(words);
}

describe("a thesis in the browser build", () => {
  it("downloads on save, resumes from the automatic copy after a reload, and opens the downloaded file", async () => {
    const { page, problems } = await watchedPage(await freshContext());
    await page.goto(app.url);
    await startThesis(page, "Porti del Tirreno", "Genova e Livorno nel Settecento.");

    const downloaded = page.waitForEvent("download");
    await page.keyboard.press("Control+s");
    const download = await downloaded;
    expect(download.suggestedFilename()).toBe("Porti-del-Tirreno.folium");
    const file = join(downloads, download.suggestedFilename());
    await download.saveAs(file);
    const saved = JSON.parse(await readFile(file, "utf8")) as { format: string; meta: { title: string } };
    expect(saved).toMatchObject({ format: "folium", meta: { title: "Porti del Tirreno" } });
    expect(JSON.stringify(saved)).toContain("Genova e Livorno nel Settecento.");
    await expect(toast(page).textContent()).resolves.toContain("File della tesi scaricato");
    await page.getByText("Non ancora salvata").waitFor();

    // The automatic copy is due two seconds after the last change, save or no save.
    await page.waitForTimeout(3000);
    await page.reload();
    const resume = page.getByRole("button", { name: /Riprendi «Porti del Tirreno»/ });
    await resume.waitFor();
    await resume.click();
    await expect(chapterText(page).textContent()).resolves.toBe("Genova e Livorno nel Settecento.");
    await expect(titleField(page).inputValue()).resolves.toBe("Porti del Tirreno");

    // Elsewhere, with a recent list in local storage that is not JSON at all.
    const other = await freshContext();
    await other.addInitScript(() => localStorage.setItem("folium.recent", "{ non è json"));
    const fresh = await watchedPage(other);
    const chooser = fresh.page.waitForEvent("filechooser");
    await fresh.page.goto(app.url);
    await fresh.page.getByRole("button", { name: "Apri una tesi" }).click();
    await (await chooser).setFiles(file);
    await expect(chapterText(fresh.page).textContent()).resolves.toBe("Genova e Livorno nel Settecento.");
    await expect(fresh.page.title()).resolves.toBe("Porti del Tirreno — Folium");
    expect(problems).toEqual([]);
    expect(fresh.problems).toEqual([]);
  });

  it("refuses a file that is not a thesis and keeps the open one", async () => {
    const { page, problems } = await watchedPage(await freshContext());
    // Listening before anything happens: the picker's interception is switched on asynchronously.
    const chooser = page.waitForEvent("filechooser");
    await page.goto(app.url);
    await startThesis(page, "Tesi aperta", "Queste parole restano.");
    const questions: string[] = [];
    page.on("dialog", (dialog) => {
      questions.push(dialog.message());
      void dialog.accept();
    });

    await page.keyboard.press("Control+o");
    await (await chooser).setFiles({
      name: "appunti.folium",
      mimeType: "application/json",
      buffer: Buffer.from(JSON.stringify({ format: "appunti", righe: ["non una tesi"] })),
    });
    await expect(toast(page).textContent()).resolves.toContain("Impossibile aprire il file: Il file non è una tesi Folium valida.");
    expect(questions).toEqual(["Ci sono modifiche non salvate. Aprire comunque un’altra tesi?"]);
    await expect(chapterText(page).textContent()).resolves.toBe("Queste parole restano.");
    await expect(titleField(page).inputValue()).resolves.toBe("Tesi aperta");
    await expect(page.title()).resolves.toBe("• Tesi aperta — Folium");
    expect(problems).toEqual([]);
  });
});
