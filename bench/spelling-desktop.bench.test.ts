// Spelling with Debian's Italian dictionary (hunspell-it, installed by the setup
// step for this bench; its files are read from the system and never copied into
// the repository) in the real desktop window with the 300-page thesis, its
// 25,000-word chapter moved first: the first check, which loads the dictionary in
// its worker and then checks that whole chapter, with the page's main thread
// meanwhile; then a minute of typing with spelling on, beside the bare editor.
// (Checked blocks are remembered by their text, so a later chapter of the
// generated thesis, whose sentences repeat, would show little.) Printed, never asserted.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { affEncoding, decodeText } from "../aids/dictionaries/textDecoding";
import { serializeThesis } from "../core/thesisFile";
import { launchApp, waitFor, type RunningApp } from "../e2e/desktop/app";
import { removeHome, startedAppProcesses, waitForExit } from "../e2e/desktop/processes";
import { BIG_THESIS, generateBigThesis } from "../testdata/generate-thesis";
import { savedByTheApp } from "./savedFixture";
import { bareTypingRun } from "./bareRun";
import { whenShown } from "./chapterShown";
import { TEXT_STYLE } from "./probes";
import { machineLoad, note, report, reportRatio, summarize } from "./report";
import { cursorToEnd, reportTyping, typeRun, typingSchedule } from "./typingRun";

const LONG = 3; // the fourth chapter of the fixture holds the 25,000 words
const ITALIAN = "/usr/share/hunspell/it_IT";
const DICT_ID = "bench-it";

const fixture = savedByTheApp(generateBigThesis(1));
const thesis = { ...fixture, chapters: [fixture.chapters[LONG]!, ...fixture.chapters.filter((_, i) => i !== LONG)] };
const dir = mkdtempSync(join(tmpdir(), "folium-bench-spelling-"));
const file = join(dir, "La città lenta.folium");
const schedule = typingSchedule();
const scheduledKeys = schedule.reduce((n, burst) => n + burst.text.length, 0);
let app: RunningApp | undefined;

beforeAll(() => writeFileSync(file, serializeThesis(thesis)));
afterAll(async () => {
  if (app) {
    const pids = startedAppProcesses();
    await app.stop();
    await waitForExit(pids);
    await removeHome(app.home, []);
  }
  rmSync(dir, { recursive: true, force: true });
});

/** The Italian dictionary installed as the app stores an imported one, and spelling set to the dictionaries. */
function installItalian(home: string): void {
  const data = join(home, "data", "app.folium.desktop");
  mkdirSync(join(data, "dictionaries"), { recursive: true, mode: 0o700 });
  const affBytes = readFileSync(`${ITALIAN}.aff`);
  const encoding = affEncoding(affBytes);
  const aff = decodeText(affBytes, encoding);
  const dic = decodeText(readFileSync(`${ITALIAN}.dic`), encoding);
  writeFileSync(join(data, "dictionaries", `${DICT_ID}.json`), JSON.stringify({ aff, dic }), { mode: 0o600 });
  const record = { id: DICT_ID, name: "Italiano (Debian)", lang: "it", kind: "spelling", format: "hunspell", source: "it_IT.dic", count: 95_000, enabled: true, added: 0 };
  writeFileSync(join(data, "settings.json"), JSON.stringify({ spellcheck: "dictionaries", customDicts: [record] }), { mode: 0o600 });
}

/**
 * Watches from the moment the chapter just shown is laid out whole (at once when it
 * already is): the page's main-thread gaps (a 4 ms timer chain noting each wait over
 * 20 ms) and every text the checker's status line shows, on the page's clock. The
 * slices that lay out a long chapter are the chapter's own cost, and the checker
 * waits for them, so they are left out of the check's figures.
 */
const WATCH = `
  window.__gaps = [];
  window.__status = [];
  window.__t0 = null;
  const begin = () => {
    window.__watching = true;
    window.__t0 = performance.now();
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      if (now - last > 20) window.__gaps.push(now - last);
      last = now;
      if (window.__watching) setTimeout(tick, 4);
    };
    setTimeout(tick, 4);
    let shown = null;
    const note = () => {
      const text = document.querySelector(".proof-status")?.textContent ?? null;
      if (text !== shown) window.__status.push({ t: performance.now() - window.__t0, text: (shown = text) });
    };
    window.__statusObserver?.disconnect();
    window.__statusObserver = new MutationObserver(note);
    window.__statusObserver.observe(document.body, { subtree: true, childList: true, characterData: true });
    note();
  };
  const list = document.querySelector(".chapter-page .chapter-text");
  if (!list || !list.hasAttribute("data-laid-out")) begin();
  else {
    const laidOut = new MutationObserver(() => {
      if (list.hasAttribute("data-laid-out")) return;
      laidOut.disconnect();
      begin();
    });
    laidOut.observe(list, { attributes: true, attributeFilter: ["data-laid-out"] });
  }
`;

const DONE = /segnalazioni nel capitolo|Nessun errore trovato/;

interface Watched {
  status: Array<{ t: number; text: string | null }>;
  gaps: number[];
  /** When the watch began, on the page's clock (0 is the page's start). */
  t0: number;
}

/** From now to the first finished line after a check began, on the page's clock; null when none began. */
async function timedCheck(a: RunningApp): Promise<{ ms: number | null; sinceStart: number | null; line: string; gaps: number[] }> {
  await a.session.execute(WATCH);
  const finished = (w: Watched) => {
    const began = w.status.findIndex((s) => s.text === "Controllo in corso…");
    return began < 0 ? undefined : w.status.slice(began).find((s) => s.text !== null && DONE.test(s.text));
  };
  const watched = await waitFor(() => a.session.execute<Watched>(`return { status: window.__status, gaps: window.__gaps, t0: window.__t0 ?? 0 };`), (w) => finished(w) !== undefined, 120_000);
  await a.session.execute(`window.__watching = false; window.__statusObserver?.disconnect();`);
  const done = finished(watched);
  return { ms: done ? done.t : null, sinceStart: done ? done.t + watched.t0 : null, line: done?.text ?? watched.status.at(-1)?.text ?? "", gaps: watched.gaps };
}

function reportCheck(name: string, c: { ms: number | null; sinceStart: number | null; line: string; gaps: number[] }): void {
  note(
    c.ms === null || c.sinceStart === null
      ? `${name}: no check seen starting ("${c.line}")`
      : `${name}: "${c.line}" ${c.ms.toFixed(0)} ms after the chapter was laid out whole, ${c.sinceStart.toFixed(0)} ms after the page started (page clock)`,
  );
  report(`${name}: main thread busy (gaps over 20 ms in a 4 ms timer chain; max = longest task)`, summarize(c.gaps.length ? c.gaps : [0]), "ms");
}

const CLICK_ASSISTANT = `[...document.querySelectorAll(".panel-buttons button")].find((b) => b.title.startsWith("Assistente")).click();`;

const togglePanel = (a: RunningApp) => a.session.execute(CLICK_ASSISTANT);

/** Opens the assistant panel, where the checker's status line is: click → the frame after it, on the page's clock. */
const openAssistant = (a: RunningApp) =>
  a.session.executeAsync<number>(`
    const done = arguments[arguments.length - 1];
    const start = performance.now();
    ${CLICK_ASSISTANT}
    requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)));
  `);

it.skipIf(!existsSync(`${ITALIAN}.aff`))("spelling with the Italian dictionary: loading it and checking the long chapter, then a minute of typing beside the bare editor", async () => {
  app = await launchApp([file], { keepHome: true, prepare: installItalian });
  const a = app;
  const chapter = thesis.chapters[0]!;
  const ready = await whenShown(a, chapter, 60_000);
  expect(ready).toBe(true);
  // The panel is the bench's window on the check, opened before the watch: what opening it costs
  // beside a long chapter is the panel's, not the check's, and is printed on its own.
  note(`spelling: opening the assistant panel beside the long chapter, click → painted: ${(await openAssistant(a)).toFixed(0)} ms`);
  // The chapter's check starts once its editor has been up 900 ms and the chapter is laid out
  // whole, and loads the dictionary in its worker first.
  const opened = await timedCheck(a);
  reportCheck(
    `spelling: first check, the dictionary loaded in its worker, then the ${BIG_THESIS.longChapterWords.toLocaleString("en")}-word chapter checked`,
    opened,
  );

  await togglePanel(a);
  const shown = await whenShown(a, chapter, 30_000);
  expect(shown).toBe(true);
  const textStyle = await a.session.execute(TEXT_STYLE);
  await cursorToEnd(a.session);
  machineLoad("before the app's typing run");
  const appPainted = reportTyping("app, spelling on", await typeRun(a.session, schedule), scheduledKeys, { isApp: true }).painted;
  const underlined = await a.session.execute<number>(`return document.querySelectorAll(".chapter-text .proof-spelling").length;`);
  note(`app, spelling on: ${underlined} words underlined in the chapter after the run`);

  const barePainted = (await bareTypingRun(a, chapter, textStyle, schedule, scheduledKeys)).painted;
  reportRatio("keydown → frame painted with spelling on", appPainted, barePainted, "ms");
});
