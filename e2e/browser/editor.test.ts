import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { startThesis, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();

async function freshPage(): Promise<{ page: Page; problems: string[] }> {
  return watchedPage(await app.newContext({ locale: "it-IT" }));
}

const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });
const tool = (page: Page, name: string) => page.getByRole("toolbar", { name: "Formattazione" }).getByRole("button", { name, exact: true });
// Rows by position: numbered chapter titles follow their number when chapters move.
const row = (page: Page, index: number) => page.locator(".chapter-row").nth(index);

/** A row's tools show only while the row is hovered. */
async function rowTool(page: Page, index: number, name: string): Promise<void> {
  await row(page, index).hover();
  await row(page, index).getByRole("button", { name, exact: true }).click();
}
const xrefChips = (page: Page) => page.locator(".chapter-text .chip-xref");
const xrefDialog = (page: Page) => page.locator("dialog.xref-dialog");
const linksPanel = (page: Page) => page.locator(".links-panel");

async function texts(list: Locator): Promise<string[]> {
  return (await list.allTextContents()).map((text) => text.replace(/\s+/g, " ").trim());
}

async function openChapter(page: Page, index: number): Promise<void> {
  // The row's tools float over the end of its title on hover; its number opens it too.
  await row(page, index).locator(".chapter-number").click();
  await expect.poll(() => row(page, index).getAttribute("aria-current")).toBe("page");
}

/** Through the toolbar and the dialog, as a student would: search, narrow by kind, pick the only row. */
async function insertReference(page: Page, search: string, kind: string, expectedRow: string): Promise<void> {
  await tool(page, "Inserisci un rimando interno").click();
  const dialog = xrefDialog(page);
  await dialog.getByRole("searchbox").fill(search);
  await dialog.getByRole("button", { name: kind, exact: true }).click();
  const rows = dialog.locator(".xref-list button");
  await expect(texts(rows)).resolves.toEqual([expectedRow]);
  await rows.click();
  await dialog.waitFor({ state: "detached" });
}

describe("writing a chapter in the browser build", () => {
  it("numbers sections, keeps notes and bookmarks, and keeps cross-references right through moves and deletions", async () => {
    const { page, problems } = await freshPage();
    await page.goto(app.url);
    await startThesis(page, "Porti del Tirreno");
    await chapterText(page).waitFor();
    page.on("dialog", (dialog) => void dialog.accept(dialog.type() === "prompt" ? "Dogana vecchia" : undefined));

    // A new thesis has an introduction, a first numbered chapter and the conclusions.
    await expect(texts(page.locator(".chapter-row .chapter-number"))).resolves.toEqual(["–", "1", "–"]);
    // The numbered chapter: a section, a paragraph with a footnote and a bookmark.
    await openChapter(page, 1);
    await chapterText(page).click();
    await page.getByRole("combobox", { name: "Stile del paragrafo" }).selectOption("section");
    await page.keyboard.type("Il porto di Livorno");
    await page.keyboard.press("Enter");
    await page.keyboard.type("Le merci passavano per la ");
    await tool(page, "Segnalibro").click();
    await page.keyboard.type(" e pagavano il dazio");
    await tool(page, "Nota a piè di pagina").click();
    const noteField = page.getByRole("textbox", { name: "Testo della nota…" });
    await expect.poll(() => noteField.evaluate((field) => field === document.activeElement)).toBe(true);
    await page.keyboard.type("Archivio di Stato di Livorno, Dogana, b. 12.");
    await expect(chapterText(page).locator("h2").textContent()).resolves.toBe("Il porto di Livorno");
    await expect(texts(chapterText(page).locator(".chip-anchor"))).resolves.toEqual(["⚑Dogana vecchia"]);
    await expect.poll(() => texts(chapterText(page).locator(".chip-footnote"))).toEqual(["1"]);
    await expect(noteField.inputValue()).resolves.toBe("Archivio di Stato di Livorno, Dogana, b. 12.");

    // The conclusions refer to that section and to the bookmark.
    await openChapter(page, 2);
    await chapterText(page).click();
    await page.keyboard.type("Come si è visto in ");
    await insertReference(page, "1.1", "Paragrafi", "§§ 1.1Il porto di Livorno");
    await page.keyboard.type("presso la ");
    await insertReference(page, "dogana", "Segnalibri", "«Dogana vecchia»Dogana vecchia");
    await expect.poll(() => texts(xrefChips(page))).toEqual(["§ 1.1", "«Dogana vecchia»"]);
    await expect(chapterText(page).textContent()).resolves.toContain("Come si è visto in § 1.1 presso la «Dogana vecchia»");

    // A new numbered chapter after the introduction pushes the section to 2.1; moved below, it gives it back.
    await openChapter(page, 0);
    await page.getByRole("button", { name: "Aggiungi capitolo dopo quello aperto" }).click();
    await expect.poll(() => texts(page.locator(".chapter-row .chapter-number"))).toEqual(["–", "1", "2", "–"]);
    await openChapter(page, 3);
    await expect.poll(() => texts(xrefChips(page))).toEqual(["§ 2.1", "«Dogana vecchia»"]);
    await rowTool(page, 1, "Sposta giù");
    await expect.poll(() => texts(xrefChips(page))).toEqual(["§ 1.1", "«Dogana vecchia»"]);

    // A double click follows a reference to its chapter.
    await xrefChips(page).first().dblclick();
    await expect.poll(() => row(page, 1).getAttribute("aria-current")).toBe("page");
    await expect(chapterText(page).locator("h2").textContent()).resolves.toBe("Il porto di Livorno");

    // The internal-links panel of that chapter sees both references arrive.
    await page.locator(".panel-buttons").getByRole("button", { name: "Collegamenti interni" }).click();
    await expect(texts(linksPanel(page).locator(".incoming button"))).resolves.toEqual([
      "da Conclusioni → § 1.1Come si è visto in presso la",
      "da Conclusioni → «Dogana vecchia»Come si è visto in presso la",
    ]);

    // Deleting the chapter breaks both references, in the text and in the panel.
    await rowTool(page, 1, "Elimina capitolo");
    await expect.poll(() => page.locator(".chapter-row").count()).toBe(3);
    await openChapter(page, 2);
    await expect.poll(() => texts(xrefChips(page))).toEqual(["rimando non valido", "rimando non valido"]);
    await expect(xrefChips(page).first().getAttribute("title")).resolves.toBe("Il punto di arrivo di questo rimando è stato eliminato");
    await expect(linksPanel(page).locator(".warning").textContent()).resolves.toBe(
      "2 rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.",
    );
    await expect(texts(linksPanel(page).locator(".outgoing button"))).resolves.toEqual([
      "Rimando non validoCome si è visto in presso la",
      "Rimando non validoCome si è visto in presso la",
    ]);
    expect(problems).toEqual([]);
  });
});
