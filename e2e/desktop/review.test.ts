// The supervisor review and the final version in the real desktop window. A
// chapter goes for review into the backup folder's "Revisione" folder through the
// host, its Word file is read back from disk for the approval code, the e-mail
// reaches the desktop's mail program, and the approval locks the chapter until it
// is unlocked. The final version freezes the thesis into its own file, stays
// read-only across a restart of the app, prints its PDF through the host and
// opens again with the unlock code.
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import mammoth from "mammoth";
import { afterAll, afterEach, describe, expect, it } from "vitest";
import { closeWindowTool, launchApp, waitFor, type RunningApp } from "./app";
import { installOpener, openedAddresses } from "./opener";

const WORDS = "Le città lente misurano il tempo a passo d’uomo.";
const CODE_SHAPE = /^[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3}-[A-HJ-NP-Z2-9]{3}$/;
const [BACKSPACE, ENTER, SHIFT, CONTROL, END, DELETE] = ["\uE003", "\uE007", "\uE008", "\uE009", "\uE010", "\uE017"];

const dir = mkdtempSync(join(tmpdir(), "folium-review-"));
let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});
afterAll(() => rmSync(dir, { recursive: true, force: true }));

interface StoredThesis {
  meta: Record<string, unknown>;
  chapters: { id: string; title: string; approval?: Record<string, unknown> }[];
  reviewLog?: { kind: string; detail: string }[];
  frozen: { at: number; salt: string; pinHash: string } | null;
  stats: { finalAt: number | null; exports: { format: string; final: boolean }[]; freezeLog: { action: string }[] };
}

/** Anna Rossi's thesis with one numbered chapter, as the app would have saved it. */
function writeCityThesis(path: string, meta: Record<string, unknown>): void {
  const paragraph = { type: "paragraph", attrs: { id: "p1" }, content: [{ type: "text", text: WORDS }] };
  writeFileSync(
    path,
    JSON.stringify({
      format: "folium",
      version: 1,
      id: "cittalente",
      meta: { title: "Città lente", author: "Anna Rossi", ...meta },
      chapters: [{ id: "ch1", title: "Metodo", numbered: true, content: { type: "doc", content: [paragraph] } }],
    }),
  );
}

const stored = (path: string) => JSON.parse(readFileSync(path, "utf8")) as StoredThesis;

/** Page helpers: the open dialog (or the page), a button by its text, a field by its label's beginning. */
const HELPERS = `
  const scope = () => document.querySelector("dialog[open]") || document;
  const button = (name, within) => [...(within || scope()).querySelectorAll("button")].find((b) => (b.getAttribute("aria-label") || b.textContent || "").trim() === name);
  const field = (label, within) => [...(within || scope()).querySelectorAll("label")].find((l) => l.textContent.trim().startsWith(label))?.querySelector("input");
`;

const inPage = <T>(a: RunningApp, body: string, args: unknown[] = []) => a.session.execute<T>(`${HELPERS}\n${body}`, args);

/** An element the page script returns, for the driver to click or type into as a person would. */
async function element(a: RunningApp, body: string, args: unknown[] = []): Promise<Record<string, string>> {
  const found = await waitFor(() => inPage<Record<string, string> | null>(a, body, args), (e) => e !== null, 15_000);
  if (!found) throw new Error(`nothing for ${body}`);
  return found;
}

const click = async (a: RunningApp, body: string, args: unknown[] = []) => a.session.click(await element(a, body, args));
const clickButton = (a: RunningApp, name: string) => click(a, `return button(arguments[0]) ?? null;`, [name]);
const typeInto = async (a: RunningApp, label: string, text: string) =>
  a.session.type(await element(a, `return field(arguments[0]) ?? null;`, [label]), text);
const tick = (a: RunningApp, label: string) => click(a, `return field(arguments[0]) ?? null;`, [label]);

const chapterText = (a: RunningApp) => a.session.execute<string>(`return document.querySelector(".ProseMirror")?.textContent ?? "";`);
const editable = (a: RunningApp) => a.session.execute<string | null>(`return document.querySelector(".ProseMirror")?.getAttribute("contenteditable") ?? null;`);
const textOf = (a: RunningApp, css: string) =>
  a.session.execute<string>(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent).join("|");`, [css]);
const windowTitle = (a: RunningApp) => a.session.execute<string>("return document.title;");

/** Real key presses in the chapter text, at its end. */
async function typeInChapter(a: RunningApp, words: string): Promise<void> {
  await a.session.click(await a.session.findElement(".ProseMirror"));
  await a.session.pressKeys([END], { modifiers: [CONTROL] });
  await a.session.pressKeys([...words], { pauseMs: 10 });
}

/** What a writer tries on a locked text: replace it all, cut, paste, undo, a new note, and plain typing. */
async function tryToEdit(a: RunningApp): Promise<void> {
  await a.session.click(await a.session.findElement(".ProseMirror"));
  await a.session.pressKeys(["a", "c"], { modifiers: [CONTROL] });
  await a.session.pressKeys([BACKSPACE, DELETE, ENTER, ..."Nuovo testo"]);
  await a.session.pressKeys(["v", "x", "v", "z"], { modifiers: [CONTROL] });
  await a.session.pressKeys(["n"], { modifiers: [CONTROL, SHIFT] });
  await a.session.pressKeys([..." e altro."]);
}

/** Cancels the app's file dialog the way its close button would: false while none is shown. */
const closeDialogOf = (a: RunningApp) => spawnSync(closeWindowTool, [String(a.pid), "--dialogs"]).status === 0;

async function opened(a: RunningApp): Promise<void> {
  expect(await waitFor(() => chapterText(a), (t) => t === WORDS, 60_000)).toBe(WORDS);
}

describe("supervisor review in the desktop window", () => {
  it("sends a chapter into the review folder, records its approval with the code from the Word file, locks it and unlocks it", async () => {
    const file = join(dir, "Città lente.folium");
    const cloud = join(dir, "Cloud");
    writeCityThesis(file, { supervisor: "Prof. Marco Bianchi", supervisorEmail: "m.bianchi@uni.it", reviewRequired: true });
    // The review folder is the backup folder's "Revisione": chosen in the settings, never through a dialog.
    const prepare = (home: string) => {
      installOpener(home);
      const settings = join(home, "data", "app.folium.desktop");
      mkdirSync(settings, { recursive: true });
      writeFileSync(join(settings, "settings.json"), JSON.stringify({ backupFolder: cloud }));
    };
    app = await launchApp([file], { prepare });
    const a = app;
    await opened(a);

    await clickButton(a, "Revisione");
    await waitFor(() => inPage<boolean>(a, `return !!document.querySelector("dialog[open] .review-row");`), (v) => v);
    expect(await inPage<[string, boolean]>(a, `return [field("E-mail del relatore").value, document.querySelector("dialog[open] [role=switch]").checked];`)).toEqual([
      "m.bianchi@uni.it",
      true,
    ]);
    await click(a, `return document.querySelector("dialog[open] .review-row input[type=checkbox]");`);
    await clickButton(a, "Invia i capitoli selezionati al relatore");
    const status = await waitFor(() => textOf(a, "dialog[open] .review-send [role=status]"), (t) => t !== "", 60_000);
    expect(status).toBe("Capitoli esportati nella cartella «Revisione» e e-mail aperta.");
    const shown = await textOf(a, "dialog[open] .review-row .review-state");
    expect(shown).toMatch(/^Inviato · /);
    const shownCode = shown.replace("Inviato · ", "");
    expect(shownCode).toMatch(CODE_SHAPE);

    // The Word file on disk carries the chapter and the code the supervisor will answer with.
    const folder = join(cloud, "Città lente - Anna Rossi", "Revisione");
    const docx = join(folder, "Anna Rossi - Città lente - Capitolo 01 Metodo.docx");
    expect(existsSync(docx)).toBe(true);
    const { value: words } = await mammoth.extractRawText({ buffer: readFileSync(docx) });
    expect(words).toContain(WORDS);
    expect(words).toContain("Approvazione del relatore");
    const code = /Codice di approvazione: ([A-Z0-9-]+)/.exec(words)?.[1] ?? "";
    expect(code).toBe(shownCode);

    // The thesis file itself was saved with the chapter marked as sent.
    const sent = stored(file);
    expect(sent.chapters[0]!.approval).toMatchObject({ status: "sent", code });
    expect(sent.reviewLog?.map((e) => e.kind)).toEqual(["sent"]);
    expect(sent.reviewLog?.[0]?.detail).toContain("Metodo");

    // The prefilled e-mail went to the desktop's mail program, naming the shared folder and the code.
    const mails = await waitFor(async () => openedAddresses(a.home), (list) => list.length > 0);
    expect(mails).toHaveLength(1);
    expect(mails[0]).toMatch(/^mailto:m\.bianchi@uni\.it\?subject=Revisione%20tesi%3A%20Citt%C3%A0%20lente&body=/);
    const body = decodeURIComponent(mails[0]!.slice(mails[0]!.indexOf("&body=") + 6));
    expect(body).toContain("Gentile Prof. Marco Bianchi,");
    expect(body).toContain(`• Metodo — codice di approvazione: ${code}`);
    expect(body).toContain(`I file sono nella cartella condivisa: ${folder}`);

    // The code as the supervisor might dictate it: lower case, with spaces.
    await clickButton(a, "Registra approvazione");
    await typeInto(a, "Codice di approvazione", code.toLowerCase().replace(/-/g, " "));
    expect(await inPage<string>(a, `return field("Nome e cognome del relatore").value;`)).toBe("Prof. Marco Bianchi");
    await clickButton(a, "Approva e blocca");
    expect(await waitFor(() => textOf(a, "dialog[open] .review-row .review-state"), (t) => t.startsWith("Approvato"))).toBe(
      "Approvato da Prof. Marco Bianchi",
    );
    await clickButton(a, "Chiudi");

    const banner = await waitFor(() => textOf(a, ".approved-banner"), (t) => t !== "");
    expect(banner).toContain("Capitolo approvato da Prof. Marco Bianchi. Il contenuto è bloccato.");
    expect(await editable(a)).toBe("false");
    await tryToEdit(a);
    expect(await chapterText(a)).toBe(WORDS);
    const approved = await waitFor(async () => stored(file), (t) => t.chapters[0]!.approval?.status === "approved");
    expect(approved.chapters[0]!.approval).toMatchObject({ status: "approved", code, approvedBy: "Prof. Marco Bianchi" });

    await click(a, `return button("Scongela", document.querySelector(".approved-banner")) ?? null;`);
    await clickButton(a, "Conferma");
    expect(await waitFor(() => textOf(a, ".approved-banner"), (t) => t === "")).toBe("");
    expect(await waitFor(() => editable(a), (v) => v === "true")).toBe("true");
    const unlocked = await waitFor(async () => stored(file), (t) => !t.chapters[0]!.approval);
    expect(unlocked.chapters[0]!.approval).toBeUndefined();
    expect(unlocked.reviewLog?.map((e) => e.kind)).toEqual(["sent", "approved", "unfrozen"]);
    await typeInChapter(a, " Aggiunta.");
    expect(await waitFor(() => chapterText(a), (t) => t === `${WORDS} Aggiunta.`)).toBe(`${WORDS} Aggiunta.`);

    // Unlocked again, the chapter keeps the final version from being frozen.
    await clickButton(a, "Tipografia");
    expect(await waitFor(() => textOf(a, "dialog[open] .final-review-problems"), (t) => t !== "")).toContain("Metodo — non approvato");
    await tick(a, "Ho riletto la tesi e i controlli");
    await clickButton(a, "Avanti");
    await typeInto(a, "Codice di sblocco (almeno 4 caratteri)", "rosa");
    await typeInto(a, "Ripeti il codice", "rosa");
    await tick(a, "Confermo: questa è la versione definitiva per la tipografia.");
    await clickButton(a, "Salva e congela");
    const refusal = "Revisione: 1 capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.";
    expect(await waitFor(() => textOf(a, ".toast"), (t) => t.includes(refusal))).toContain(refusal);
    expect(await textOf(a, ".frozen-banner")).toBe("");
    expect(stored(file).frozen ?? null).toBeNull();
  });
});

describe("final version in the desktop window", () => {
  it("freezes the thesis into its file, stays read-only across a restart, prints its PDF and unfreezes with the code", async () => {
    const file = join(dir, "Definitiva.folium");
    writeCityThesis(file, {});
    app = await launchApp([file], { keepHome: true });
    let a = app;
    await opened(a);

    await clickButton(a, "Tipografia");
    await waitFor(() => inPage<boolean>(a, `return !!field("Ho riletto la tesi");`), (v) => v);
    await tick(a, "Ho riletto la tesi e i controlli");
    await clickButton(a, "Avanti");
    // Spaces around the code are not part of it: the same four letters unfreeze later.
    await typeInto(a, "Codice di sblocco (almeno 4 caratteri)", "  rosa  ");
    await typeInto(a, "Ripeti il codice", "  rosa  ");
    await tick(a, "Confermo: questa è la versione definitiva per la tipografia.");
    await clickButton(a, "Salva e congela");
    expect(await waitFor(() => textOf(a, "dialog[open]"), (t) => /Tesi congelata il .+\./.test(t), 30_000)).toMatch(/Tesi congelata il .+\./);

    const frozen = stored(file);
    expect(frozen.frozen).toMatchObject({ salt: expect.stringMatching(/^[0-9a-f]{32}$/), pinHash: expect.stringMatching(/^[0-9a-f]{64}$/) });
    expect(readFileSync(file, "utf8")).not.toContain("rosa");
    expect(frozen.stats.finalAt).toBe(frozen.frozen!.at);
    expect(frozen.stats.freezeLog.map((e) => e.action)).toEqual(["freeze"]);
    expect(frozen.stats.exports.filter((e) => e.format === "tipografia" && e.final)).toHaveLength(1);
    // The automatic copy a later start offers to resume is the frozen thesis too.
    const slot = join(a.home, "data/app.folium.desktop/autosave.folium");
    const copy = await waitFor(async () => (existsSync(slot) ? stored(slot) : null), (t) => t?.frozen != null);
    expect(copy?.frozen).toEqual(frozen.frozen);

    // The Word copy is written in the window and offered to the save dialog; cancelling it records nothing.
    await clickButton(a, "Salva anche in Word");
    expect(await waitFor(async () => closeDialogOf(a), (closed) => closed, 30_000)).toBe(true);
    expect(await waitFor(() => inPage<boolean>(a, `return !button("Salva anche in Word").disabled;`), (ready) => ready)).toBe(true);
    expect(await textOf(a, "dialog[open] [role=alert], .toast-warn, .toast-error")).toBe("");

    // The print shop's PDF: the final version laid out in the window and printed by the host.
    await clickButton(a, "Impagina il PDF per la tipografia");
    const laid = await waitFor(() => textOf(a, ".fx-preview-status"), (s) => /pagine|non riuscita/.test(s), 60_000);
    const pages = Number(/^(\d+) pagine/.exec(laid)?.[1] ?? 0);
    expect(pages).toBeGreaterThan(0);
    expect(await textOf(a, ".fx-preview-title")).toBe("Tipografia — versione definitiva");
    const pdf = join(dir, "tipografia.pdf");
    writeFileSync(pdf, Buffer.from(await a.invoke<string>("print_to_pdf", { widthPt: 595.28, heightPt: 841.89 }), "base64"));
    expect(execFileSync("pdfinfo", [pdf], { encoding: "utf8" })).toMatch(new RegExp(`Pages:\\s+${pages}\\n`));
    expect(execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" })).toContain("Le città lente misurano");
    // "Salva PDF/A" prints and converts in the window, then asks where to save: the dialog is there, and cancelling it records nothing.
    await clickButton(a, "Salva PDF/A");
    expect(await waitFor(async () => closeDialogOf(a), (closed) => closed, 30_000)).toBe(true);
    expect(await waitFor(() => inPage<boolean>(a, `return !button("Salva PDF/A").disabled;`), (ready) => ready)).toBe(true);
    expect(await textOf(a, ".toast-warn, .toast-error")).toBe("");
    expect(stored(file).stats.exports).toEqual(frozen.stats.exports);
    await clickButton(a, "Chiudi anteprima");

    const date = await waitFor(() => textOf(a, ".frozen-banner span"), (t) => t !== "");
    const at = new Date(frozen.frozen!.at).toLocaleString("it", { day: "numeric", month: "long", year: "numeric", hour: "2-digit", minute: "2-digit" });
    expect(date).toBe(`Tesi congelata per la tipografia il ${at}: sola lettura.`);
    expect(await editable(a)).toBe("false");
    await tryToEdit(a);
    expect(await chapterText(a)).toBe(WORDS);
    expect(await windowTitle(a)).toBe("Città lente — Folium");
    expect(stored(file).frozen).toEqual(frozen.frozen);

    // A fresh app on the saved file: still frozen, and opening it asked for no change.
    const home = a.home;
    await a.stop();
    app = await launchApp([file], { home });
    a = app;
    await opened(a);
    expect(await waitFor(() => textOf(a, ".frozen-banner span"), (t) => t !== "")).toBe(date);
    expect(await editable(a)).toBe("false");
    expect(await textOf(a, ".final-button")).toBe("Tipografia (congelata)");
    await tryToEdit(a);
    expect(await chapterText(a)).toBe(WORDS);
    expect(await textOf(a, ".toast-warn, .toast-error")).toBe("");
    expect(await windowTitle(a)).toBe("Città lente — Folium");

    await click(a, `return button("Scongela…", document.querySelector(".frozen-banner")) ?? null;`);
    await typeInto(a, "Codice di sblocco", "ROSA");
    await tick(a, "Sono autorizzato a modificare la versione definitiva.");
    await clickButton(a, "Scongela");
    expect(await waitFor(() => textOf(a, "dialog[open] [role=alert]"), (t) => t !== "")).toBe("Codice non corretto.");
    await a.session.click(await element(a, `return field("Codice di sblocco") ?? null;`));
    await a.session.pressKeys([BACKSPACE, BACKSPACE, BACKSPACE, BACKSPACE, ..."rosa", ENTER]);
    expect(await waitFor(() => textOf(a, ".frozen-banner"), (t) => t === "")).toBe("");
    expect(await textOf(a, ".toast")).toContain("Tesi scongelata: puoi di nuovo modificarla.");
    expect(await waitFor(() => editable(a), (v) => v === "true")).toBe("true");
    await typeInChapter(a, " Dopo lo sblocco.");
    expect(await waitFor(() => chapterText(a), (t) => t === `${WORDS} Dopo lo sblocco.`)).toBe(`${WORDS} Dopo lo sblocco.`);

    // Autosave writes the unfrozen thesis into its file; the end of the thesis stays recorded.
    const after = await waitFor(async () => stored(file), (t) => t.frozen === null && JSON.stringify(t).includes("Dopo lo sblocco."), 15_000);
    expect(after.frozen).toBeNull();
    expect(after.stats.finalAt).toBe(frozen.frozen!.at);
    expect(after.stats.freezeLog.map((e) => e.action)).toEqual(["freeze", "unfreeze"]);
  });
});
