import { resolve } from "node:path";
import type { Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { CROSSREF_BASE_URL, GOOGLE_BOOKS_BASE_URL, OPEN_LIBRARY_BASE_URL } from "../../core/config";
import { startFakeBibServices, type FakeBibServices } from "../../tools/fakeBibServices";
import { offlineContext, useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();
let services: FakeBibServices;

beforeAll(async () => {
  services = await startFakeBibServices();
});

afterAll(async () => {
  await services?.close();
});

/** Web pages the student pastes, each served by its stand-in page on the fake server. */
const WEB_PAGES: Record<string, string> = {
  "https://www.blog-studente.example/come-si-scrive-una-tesi": "opengraph",
  "https://ostile.example/pagina": "script",
};

function forward(url: URL): string | null {
  const bases: [string, string][] = [
    [CROSSREF_BASE_URL, services.bases.crossref],
    [OPEN_LIBRARY_BASE_URL, services.bases.openLibrary],
    [GOOGLE_BOOKS_BASE_URL, services.bases.googleBooks],
  ];
  for (const [real, fake] of bases) if (url.href.startsWith(`${real}/`)) return fake + url.href.slice(real.length);
  const page = WEB_PAGES[url.href];
  return page ? services.pageUrl(page) : null;
}

/**
 * A page of the browser build whose outside requests reach the fake services.
 * `withoutPolicy` sets the page's content-security policy aside, so that escaping
 * alone, not the policy, must keep hostile titles inert.
 */
async function freshPage(withoutPolicy = false): Promise<{ page: Page; problems: string[]; blocked: string[] }> {
  const context = await app.newContext({ locale: "it-IT", bypassCSP: withoutPolicy, timezoneId: "UTC" });
  const blocked = await offlineContext(context, new URL(app.url).origin, forward);
  // Web pages get today's date as the date of consultation.
  await context.clock.setFixedTime(new Date("2024-03-05T10:00:00Z"));
  const { page, problems } = await watchedPage(context);
  return { page, problems, blocked };
}

interface StyleCase {
  id: string;
  label: string;
  /** Texts of the notes area: the article twice on page 23, then the report on page 5. */
  notes: string[];
  /** The citations as they show in the text. */
  calls: string[];
  /** The two cited sources' entries in the sources panel. */
  article: string;
  report: string;
}

const DOI_LINK = "https://doi.org/10.5555/ARTICLE.1";
const TITLE = "Le reti neurali nella didattica: una introduzione";

// Each style's text for the article by Mario Rossi and Anna Bianchi (2021, volume
// 12, issue 3, pages 45-67, with a DOI) and the report of an organisation.
const STYLES: StyleCase[] = [
  {
    id: "umanistico",
    label: "Umanistico italiano (note)",
    notes: [
      `M. Rossi, A. Bianchi, «${TITLE}», in Rivista di informatica applicata, 12, 3 (2021), pp. 45–67: p. 23.`,
      "Ibidem.",
      "World Health Organization, Rapporto mondiale sulla salute, WHO Press, Ginevra 2021, p. 5.",
    ],
    calls: ["1", "2", "3"],
    article: `Rossi, Mario, Bianchi, Anna, «${TITLE}», in Rivista di informatica applicata, 12, 3 (2021), pp. 45–67.`,
    report: "World Health Organization, Rapporto mondiale sulla salute, WHO Press, Ginevra 2021.",
  },
  {
    id: "chicago",
    label: "Chicago (note e bibliografia)",
    notes: [
      `Mario Rossi e Anna Bianchi, «${TITLE}», Rivista di informatica applicata 12, n. 3 (2021): 23.`,
      "Ibid.",
      "World Health Organization, Rapporto mondiale sulla salute (Ginevra: WHO Press, 2021), 5.",
    ],
    calls: ["1", "2", "3"],
    article: `Rossi, Mario e Anna Bianchi. «${TITLE}.» Rivista di informatica applicata 12, n. 3 (2021): 45–67. ${DOI_LINK}.`,
    report: "World Health Organization. Rapporto mondiale sulla salute. Ginevra: WHO Press, 2021.",
  },
  {
    id: "apa",
    label: "APA 7 (autore-data)",
    notes: [],
    calls: ["(Rossi & Bianchi, 2021, p. 23)", "(Rossi & Bianchi, 2021, p. 23)", "(World Health Organization, 2021, p. 5)"],
    article: `Rossi, M., & Bianchi, A. (2021). ${TITLE}. Rivista di informatica applicata, 12(3), 45–67. ${DOI_LINK}`,
    report: "World Health Organization. (2021). Rapporto mondiale sulla salute. WHO Press.",
  },
  {
    id: "mla",
    label: "MLA 9 (autore-pagina)",
    notes: [],
    calls: ["(Rossi e Bianchi 23)", "(Rossi e Bianchi 23)", "(World Health Organization 5)"],
    article: `Rossi, Mario e Anna Bianchi. «${TITLE}.» Rivista di informatica applicata, vol. 12, n. 3, 2021, pp. 45–67. ${DOI_LINK}.`,
    report: "World Health Organization. Rapporto mondiale sulla salute. WHO Press, 2021.",
  },
  {
    id: "iso690",
    label: "ISO 690 (autore-data)",
    notes: [],
    calls: ["(Rossi e Bianchi, 2021, p. 23)", "(Rossi e Bianchi, 2021, p. 23)", "(World Health Organization, 2021, p. 5)"],
    article: `ROSSI, Mario; BIANCHI, Anna. ${TITLE}. Rivista di informatica applicata. 2021, vol. 12, n. 3, pp. 45–67. DOI: 10.5555/ARTICLE.1.`,
    report: "WORLD HEALTH ORGANIZATION. Rapporto mondiale sulla salute. Ginevra: WHO Press, 2021.",
  },
];

const panel = (page: Page) => page.locator(".sources-panel");
const sourceForm = (page: Page) => page.locator("dialog.source-form");
const citeDialog = (page: Page) => page.locator("dialog.cite-dialog");
const chapterText = (page: Page) => page.getByRole("textbox", { name: "Testo del capitolo" });
const toast = (page: Page) => page.locator(".toasts .toast");
const noteTexts = (page: Page) => page.locator(".notes-area span.note-cite");
const chips = (page: Page) => page.locator(".chapter-text .chip-cite");

async function texts(list: Locator): Promise<string[]> {
  return (await list.allTextContents()).map((text) => text.replace(/\s+/g, " ").trim());
}

async function startThesis(page: Page, title: string): Promise<void> {
  await page.goto(app.url);
  await page.getByRole("button", { name: "Nuova tesi" }).click();
  await page.getByRole("textbox", { name: "Titolo" }).fill(title);
  await page.getByRole("button", { name: "Inizia a scrivere" }).click();
  await chapterText(page).waitFor();
  await page.locator(".panel-buttons").getByRole("button", { name: "Bibliografia" }).click();
  await panel(page).waitFor();
}

/** Pastes an identifier into a new source form and stores what the look-up found. */
async function lookUp(page: Page, identifier: string, recognised: string, expectedTitle: string): Promise<void> {
  await panel(page).getByRole("button", { name: "Aggiungi fonte" }).click();
  const form = sourceForm(page);
  await form.getByRole("textbox", { name: "Incolla un DOI, un ISBN o l’indirizzo di una pagina web" }).fill(identifier);
  await expect(form.locator(".lookup .hint").textContent()).resolves.toBe(recognised);
  await form.getByRole("button", { name: "Compila" }).click();
  await expect.poll(() => form.getByLabel("Titolo", { exact: true }).inputValue()).toBe(expectedTitle);
  await form.getByRole("button", { name: "Aggiungi alla bibliografia" }).click();
  await form.waitFor({ state: "detached" });
}

describe("sources and citations in the browser build", () => {
  it("collects sources, cites them and reformats everything when the style changes", async () => {
    const { page, problems, blocked } = await freshPage();
    await startThesis(page, "Reti neurali e scuola");

    // By hand, with an organisation as author: braces keep its words one name.
    await panel(page).getByRole("button", { name: "Aggiungi fonte" }).click();
    const form = sourceForm(page);
    await form.getByLabel("Tipo").selectOption("report");
    await form.getByLabel("Autori").fill("{World Health Organization}");
    await form.getByLabel("Titolo", { exact: true }).fill("Rapporto mondiale sulla salute");
    await form.getByLabel("Editore").fill("WHO Press");
    await form.getByLabel("Luogo di edizione").fill("Ginevra");
    await form.getByLabel("Anno").fill("2021");
    await form.getByRole("button", { name: "Aggiungi alla bibliografia" }).click();
    await form.waitFor({ state: "detached" });
    const who = panel(page).locator(".source-item", { hasText: "Rapporto mondiale sulla salute" });
    await expect(texts(who.locator(".source-entry"))).resolves.toEqual([
      "World Health Organization, Rapporto mondiale sulla salute, WHO Press, Ginevra 2021.",
    ]);
    await who.getByRole("button", { name: "Modifica" }).click();
    await expect(form.getByLabel("Autori").inputValue()).resolves.toBe("{World Health Organization}");
    await form.getByRole("button", { name: "Annulla" }).click();
    await form.waitFor({ state: "detached" });

    // A resolver link with a full stop after it; an ISBN that Open Library drops
    // the connection on, so Google Books answers; a web address without scheme.
    const lookups: [string, string, string][] = [
      ["https://doi.org/10.5555/article.1.", "DOI riconosciuto: i dati arrivano da Crossref.", "Le reti neurali nella didattica: una introduzione"],
      ["ISBN 979-0-000000-00-5", "ISBN riconosciuto: i dati arrivano da Open Library.", "Grammatica essenziale"],
      [
        "www.blog-studente.example/come-si-scrive-una-tesi",
        "Indirizzo web: Folium legge titolo, autore e data dalla pagina.",
        "Come si scrive una tesi",
      ],
    ];
    for (const [identifier, recognised, title] of lookups) await lookUp(page, identifier, recognised, title);
    // A DOI Crossref does not know: its 404 reaches the student in the browser's own words.
    await panel(page).getByRole("button", { name: "Aggiungi fonte" }).click();
    await form.getByRole("textbox", { name: "Incolla un DOI, un ISBN o l’indirizzo di una pagina web" }).fill("10.5555/missing.1");
    await form.getByRole("button", { name: "Compila" }).click();
    await expect
      .poll(() => form.locator(".lookup .error").textContent())
      .toBe("Ricerca non riuscita (HTTP 404). Controlla l’identificativo o compila a mano.");
    await form.getByRole("button", { name: "Annulla" }).click();
    const entries = panel(page).locator(".source-item .source-entry");
    await expect(texts(entries)).resolves.toEqual([
      "Come si scrive una tesi, Il blog dello studente, 2023, https://www.blog-studente.example/come-si-scrive-una-tesi (consultato il 5 marzo 2024).",
      "Grammatica essenziale, 2015.",
      "Rossi, Mario, Bianchi, Anna, «Le reti neurali nella didattica: una introduzione», in Rivista di informatica applicata, 12, 3 (2021), pp. 45–67.",
      "World Health Organization, Rapporto mondiale sulla salute, WHO Press, Ginevra 2021.",
    ]);

    const importFile = async () => {
      const chooser = page.waitForEvent("filechooser");
      await panel(page).getByRole("button", { name: "Importa" }).click();
      await (await chooser).setFiles(resolve(__dirname, "../../testdata/sources.bib"));
    };
    await importFile();
    await expect.poll(() => toast(page).textContent()).toContain("5 fonti importate");
    await expect(texts(panel(page).locator(".import-report li"))).resolves.toEqual(["Voce 39 @misc notitle non importata: manca il titolo"]);
    await importFile();
    await expect.poll(() => toast(page).textContent()).toContain("0 fonti importate (5 già presenti)");
    await expect(entries.count()).resolves.toBe(9);

    const article = panel(page).locator(".source-item", { hasText: "Le reti neurali" });

    // Two citations of the article on the same page, then the report from its panel row.
    await chapterText(page).click();
    await page.keyboard.type("Le reti neurali entrano in classe");
    const cite = async (locator: string) => {
      const dialog = citeDialog(page);
      await dialog.getByRole("searchbox", { name: "Cerca per autore o titolo…" }).fill("reti neurali");
      await dialog.getByRole("option").click();
      await dialog.getByRole("textbox", { name: "Pagina (es. 23 o 23-25)" }).fill(locator);
      await dialog.getByRole("textbox", { name: "Pagina (es. 23 o 23-25)" }).press("Enter");
      await dialog.waitFor({ state: "detached" });
      // The text has the focus the moment the dialog is gone: keys typed at once land there.
      await expect(page.evaluate(() => document.activeElement?.classList.contains("ProseMirror"))).resolves.toBe(true);
    };
    await page.getByRole("button", { name: "Cita una fonte", exact: true }).click();
    await cite("23");
    await page.keyboard.type(" e ci restano");
    await page.getByRole("button", { name: "Cita una fonte", exact: true }).click();
    await cite("23");
    await page.keyboard.type(", come chiede la sanità");
    await who.getByRole("button", { name: "Cita nel testo" }).click();
    const dialog = citeDialog(page);
    await dialog.getByRole("textbox", { name: "Pagina (es. 23 o 23-25)" }).fill("5");
    await expect(dialog.locator(".preview .caption").textContent()).resolves.toBe("In nota apparirà (prima citazione)");
    await expect(texts(dialog.locator(".preview > span"))).resolves.toEqual([
      "World Health Organization, Rapporto mondiale sulla salute, WHO Press, Ginevra 2021, p. 5.",
    ]);
    await dialog.getByRole("button", { name: "Inserisci citazione" }).click();
    await dialog.waitFor({ state: "detached" });
    await expect.poll(() => texts(noteTexts(page))).toEqual(STYLES[0]!.notes);
    // Each citation went in where the cursor was, and typing went on after it.
    await expect(chapterText(page).textContent()).resolves.toBe("Le reti neurali entrano in classe1 e ci restano2, come chiede la sanità3");
    await expect(noteTexts(page).nth(1).locator("i").textContent()).resolves.toBe("Ibidem.");
    await expect(texts(article.locator(".source-count"))).resolves.toEqual(["citata 2×"]);
    await expect(texts(who.locator(".source-count"))).resolves.toEqual(["citata 1×"]);
    await expect(panel(page).locator(".source-count", { hasText: "non citata" }).count()).resolves.toBe(7);

    // Every style from the thesis settings, reached through the style named in the
    // panel; the page behind the dialog follows each choice.
    await panel(page).locator(".hint button.link").click();
    const settings = page.locator("dialog.thesis-settings");
    await expect(settings.getByRole("tab", { selected: true }).textContent()).resolves.toBe("Bibliografia");
    const report = who.locator(".source-entry");
    const seen = [];
    for (const style of [...STYLES.slice(1), STYLES[0]!]) {
      await settings.getByRole("radio", { name: style.label }).check();
      await expect.poll(() => texts(chips(page))).toEqual(style.calls);
      seen.push({
        id: style.id,
        notes: await texts(noteTexts(page)),
        article: (await texts(article.locator(".source-entry")))[0],
        report: (await texts(report))[0],
        link: await panel(page).locator(".hint button.link").textContent(),
      });
    }
    expect(seen).toEqual(
      [...STYLES.slice(1), STYLES[0]!].map(({ id, notes, article, report, label }) => ({ id, notes, article, report, link: label })),
    );
    await settings.getByRole("button", { name: "Fatto" }).click();

    // A double click on the Ibidem note edits that citation in place.
    await noteTexts(page).nth(1).dblclick();
    await expect(citeDialog(page).getByRole("heading").textContent()).resolves.toBe("Modifica citazione");
    const page23 = citeDialog(page).getByRole("textbox", { name: "Pagina (es. 23 o 23-25)" });
    await expect(page23.inputValue()).resolves.toBe("23");
    await page23.fill("25");
    await citeDialog(page).getByRole("button", { name: "Aggiorna" }).click();
    await expect.poll(() => texts(noteTexts(page))).toEqual([STYLES[0]!.notes[0], "Ivi, p. 25.", STYLES[0]!.notes[2]]);

    // Deleting a cited source keeps its citation, now marked as such.
    const questions: string[] = [];
    page.once("dialog", (question) => {
      questions.push(question.message());
      void question.accept();
    });
    await who.getByRole("button", { name: "Elimina" }).click();
    await expect.poll(() => texts(noteTexts(page))).toEqual([STYLES[0]!.notes[0], "Ivi, p. 25.", "[fonte eliminata]"]);
    expect(questions).toEqual(["La fonte è citata 1 volte: le citazioni resteranno segnalate come non valide. Eliminarla?"]);
    await expect(entries.count()).resolves.toBe(8);

    expect(blocked).toEqual([]);
    // The browser itself reports the two failed requests: the dropped connection and the 404.
    expect(problems).toEqual([
      "console: Failed to load resource: net::ERR_CONNECTION_RESET",
      "console: Failed to load resource: the server responded with a status of 404 (Not Found)",
    ]);
  });

  it("shows hostile titles from a file and from a web page as text, and runs none of them", async () => {
    const { page, problems, blocked } = await freshPage(true);
    const alerts: string[] = [];
    page.on("dialog", (dialog) => {
      alerts.push(dialog.message());
      void dialog.dismiss();
    });
    await startThesis(page, "Titoli ostili");

    const hostile = "<img src=x onerror=window.folium_hit=1>";
    const chooser = page.waitForEvent("filechooser");
    await panel(page).getByRole("button", { name: "Importa" }).click();
    await (await chooser).setFiles({
      name: "ostile.bib",
      mimeType: "text/x-bibtex",
      buffer: Buffer.from(`@book{x, title = {${hostile} Atlante}, author = {Neri, Carla}, year = 2020}`),
    });
    await expect.poll(() => toast(page).textContent()).toContain("1 fonti importate");
    // The page's title element holds a script; its site name is an image with a handler.
    await lookUp(page, "https://ostile.example/pagina", "Indirizzo web: Folium legge titolo, autore e data dalla pagina.", "<script>globalThis.pageScriptRan = true</script> Diario");

    await chapterText(page).click();
    await page.keyboard.type("Un atlante");
    await panel(page).locator(".source-item", { hasText: "Atlante" }).getByRole("button", { name: "Cita nel testo" }).click();
    await expect(texts(citeDialog(page).getByRole("option"))).resolves.toContain(`Neri, Carla, ${hostile} Atlante, 2020.`);
    await citeDialog(page).getByRole("button", { name: "Inserisci citazione" }).click();
    await expect.poll(() => texts(noteTexts(page))).toEqual([`C. Neri, ${hostile} Atlante, 2020.`]);
    await expect(texts(panel(page).locator(".source-entry"))).resolves.toEqual([
      "<script>globalThis.pageScriptRan = true</script> Diario, <img src=x onerror=alert(1)>, https://ostile.example/pagina (consultato il 5 marzo 2024).",
      `Neri, Carla, ${hostile} Atlante, 2020.`,
    ]);
    // The style samples are made from the thesis's first source, the web page.
    await page.getByRole("button", { name: "Impostazioni della tesi" }).click();
    const settings = page.locator("dialog.thesis-settings");
    await settings.getByRole("tab", { name: "Bibliografia" }).click();
    await expect(settings.locator(".style-card .sample").first().textContent()).resolves.toContain("<img src=x onerror=alert(1)>");

    const ran = await page.evaluate(() => ({
      // ProseMirror draws its own image-less separators; none carries a source or a handler.
      images: document.querySelectorAll("img[src], [onerror]").length,
      scripts: [...document.scripts].filter((script) => !script.src).length,
      hit: "folium_hit" in window,
      pageScript: "pageScriptRan" in globalThis,
    }));
    expect(ran).toEqual({ images: 0, scripts: 0, hit: false, pageScript: false });
    expect(alerts).toEqual([]);
    expect(blocked).toEqual([]);
    expect(problems).toEqual([]);
  });

  // The chip once remembered the last in-text form it drew and skipped redrawing
  // it after a note style had replaced it with a number.
  it("shows a citation's in-text form again after a round trip through a note style", async () => {
    const { page } = await freshPage();
    await startThesis(page, "Andata e ritorno");
    await panel(page).getByRole("button", { name: "Aggiungi fonte" }).click();
    await sourceForm(page).getByLabel("Autori").fill("Neri, Carla");
    await sourceForm(page).getByLabel("Titolo", { exact: true }).fill("Atlante");
    await sourceForm(page).getByLabel("Anno").fill("2020");
    await sourceForm(page).getByRole("button", { name: "Aggiungi alla bibliografia" }).click();
    await chapterText(page).click();
    await page.keyboard.type("Un atlante");
    await panel(page).getByRole("button", { name: "Cita nel testo" }).click();
    await citeDialog(page).getByRole("textbox", { name: "Pagina (es. 23 o 23-25)" }).fill("4");
    await citeDialog(page).getByRole("button", { name: "Inserisci citazione" }).click();

    await page.getByRole("button", { name: "Impostazioni della tesi" }).click();
    const settings = page.locator("dialog.thesis-settings");
    await settings.getByRole("tab", { name: "Bibliografia" }).click();
    const steps: [string, string][] = [
      ["APA 7 (autore-data)", "(Neri, 2020, p. 4)"],
      ["Umanistico italiano (note)", "1"],
      ["APA 7 (autore-data)", "(Neri, 2020, p. 4)"],
    ];
    for (const [label, call] of steps) {
      await settings.getByRole("radio", { name: label }).check();
      await expect.poll(() => texts(chips(page))).toEqual([call]);
    }
  });

  it("imports a long-kept .bib file with no TeX left in the list and says what to check", async () => {
    const { page, problems } = await freshPage();
    await startThesis(page, "Bibliografia di lungo corso");
    const chooser = page.waitForEvent("filechooser");
    await panel(page).getByRole("button", { name: "Importa" }).click();
    await (await chooser).setFiles(resolve(__dirname, "../../testdata/exports.bib"));
    await expect.poll(() => toast(page).textContent()).toContain("9 fonti importate");
    await expect(texts(panel(page).locator(".import-report li"))).resolves.toEqual([
      "Voce 24 @inproceedings orfano: la voce collegata atti-mancanti non è nel file",
      "Voce 79 @misc pagina: comandi TeX non convertiti, tolti dal testo: \\mysterious",
    ]);
    const entries = await texts(panel(page).locator(".source-item .source-entry"));
    expect(entries).toHaveLength(9);
    for (const entry of entries) expect(entry).not.toMatch(/[\\{}$~]/);
    expect(entries).toContain("Ferri, Giulia et al., «Ciclabili e quartieri: un bilancio», in Atti del convegno sulla mobilità: Trento, 4–6 giugno 2018 (2019), pp. 117–132.");
    expect(entries).toContain("van der Laan, C. G., van Beethoven, Ludwig, de Gaulle, Charles, «Sul Čech e Łódź: note di viaggio», in Quaderni di studi urbani, 14, 2 (2021).");
    expect(entries).toContain("Bassi, Chiara, Orsini, Matteo (a cura di), La città condivisa, Second ed., Il Ponte, Bologna 2015.");
    expect(problems).toEqual([]);
  });
});
