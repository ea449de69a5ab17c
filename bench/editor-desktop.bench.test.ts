// Figures for the chapter editor in the real desktop window with the 300-page thesis,
// beside a bare TipTap editor given the same chapter in the same window: memory,
// switching chapter, a minute of typing with its hand-overs and autosaves, saving, and
// opening the file to a usable editor. Every time is taken inside the page, so the
// driver's own round trips never count. Printed, never asserted.
import { mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { serializeThesis } from "../core/thesisFile";
import { launchApp, waitFor, type RunningApp } from "../e2e/desktop/app";
import { BIG_THESIS, generateBigThesis } from "../testdata/generate-thesis";
import { savedByTheApp } from "./savedFixture";
import { bareChapter, wordCount, type ChipTexts } from "./bareChapter";
import { opening, whenShown } from "./chapterShown";
import { reportLoop, watchHostLoop, type LoopWatch } from "./hostLoop";
import { CHIP_TEXTS, SHOWS, SHOWS_TEXT, TEXT_STYLE, WHEN_PAINTED } from "./probes";
import { appMemory, removeHome, startedAppProcesses, startedHostPid, waitForExit, type AppMemory } from "../e2e/desktop/processes";
import { machineLoad, note, report, reportRatio, summarize, type Summary } from "./report";
import { cursorToEnd, reportTyping, typeRun, typingSchedule } from "./typingRun";

const LONG = 3; // the fourth chapter holds the 25,000 words
const OTHER = 4;
const FIRST = 0;
const CONTROL = "\uE009";

const thesis = savedByTheApp(generateBigThesis(1));
const dir = mkdtempSync(join(tmpdir(), "folium-bench-editor-"));
const file = join(dir, "La città lenta.folium");
const schedule = typingSchedule();
const scheduledKeys = schedule.reduce((n, burst) => n + burst.text.length, 0);
const longChapter = `the ${BIG_THESIS.longChapterWords.toLocaleString("en")}-word chapter`;

let app: RunningApp | undefined;
let home = "";
// The app's side of each comparison with the bare editor, and how its text is set.
let appSwitch: Summary | undefined;
let appPainted: Summary | undefined;
let textStyle: unknown;
let chipTexts: ChipTexts | undefined;

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

beforeAll(() => {
  writeFileSync(file, serializeThesis(thesis));
  machineLoad("at the start");
});
afterAll(async () => {
  if (app) await stopApp(app);
  rmSync(dir, { recursive: true, force: true });
  if (home) await removeHome(home, []);
});

/** Stops an app and waits until every process it ran has ended. */
async function stopApp(a: RunningApp): Promise<void> {
  const pids = startedAppProcesses();
  await a.stop();
  await waitForExit(pids);
  if (a === app) app = undefined;
}

/** Leaves as the writer would, so the app's settings and recent list are on disk for the next start. */
async function quitApp(a: RunningApp): Promise<void> {
  const onApp = await a.session.execute<boolean>(`return location.pathname === "/" || location.pathname === "/index.html";`);
  if (!onApp) await navigate(a, "app://folium/index.html", `return (document.getElementById("root")?.childElementCount ?? 0) > 0;`);
  await a.invoke("confirm_exit").catch(() => undefined);
  await waitFor(async () => !a.alive(), (gone) => gone, 15_000);
  await stopApp(a);
}

/** Sends the window to another of the app's pages and waits until `ready` (a page script) holds. */
async function navigate(a: RunningApp, url: string, ready: string): Promise<void> {
  await a.session.execute(`location.assign(arguments[0]);`, [url]);
  // While the old page goes, the driver may answer with an error: the page is not there yet.
  const ok = await waitFor(() => a.session.execute<boolean>(ready).catch(() => false), (v) => v, 30_000);
  if (!ok) throw new Error(`${url} never became ready`);
}

async function openLaunched(): Promise<RunningApp> {
  const running = await launchApp([file], { keepHome: true });
  home = running.home;
  const first = thesis.chapters[FIRST]!;
  const shown = await whenShown(running, first, 60_000);
  expect(shown).toBe(true);
  return running;
}

async function readings(hostPid: number, count: number, settleMs: number): Promise<AppMemory[]> {
  await sleep(settleMs);
  const out: AppMemory[] = [];
  for (let i = 0; i < count; i++) {
    if (i > 0) await sleep(1_500);
    out.push(appMemory(hostPid));
  }
  return out;
}

function reportMemory(name: string, list: AppMemory[]): Summary {
  const total = summarize(list.map((m) => m.totalMb));
  report(`memory, ${name}: host + web + network processes (PSS)`, total, "MB");
  const median = (pick: (m: AppMemory) => number) => summarize(list.map(pick)).median.toFixed(1);
  note(`memory, ${name}, medians by process: host ${median((m) => m.hostMb)} MB, web ${median((m) => m.webMb)} MB, network ${median((m) => m.networkMb)} MB`);
  return total;
}

it("memory of the app's processes on the welcome screen and with the thesis open", async () => {
  // The welcome screen of a first start: no recent list, no automatic copy to offer.
  const welcome = await launchApp([], { keepHome: true });
  const welcomeMemory = await readings(startedHostPid(), 3, 4_000);
  await stopApp(welcome);
  await removeHome(welcome.home, []);

  app = await openLaunched();
  const openMemory = await readings(startedHostPid(), 3, 6_000);
  note("memory: read after the page settled; the page cannot ask WebKit to collect garbage, so some of it may be garbage");
  const before = reportMemory("welcome screen", welcomeMemory);
  const after = reportMemory("300-page thesis open", openMemory);
  note(`memory, the open thesis costs: ${(after.median - before.median).toFixed(1)} MB (difference of the medians)`);
  const privately = (list: AppMemory[]) => summarize(list.map((m) => m.privateMb));
  report("memory, welcome screen: host + web + network private pages", privately(welcomeMemory), "MB");
  report("memory, 300-page thesis open: host + web + network private pages", privately(openMemory), "MB");
  note(`memory, the open thesis costs in private pages (unmoved by other programs mapping the same libraries): ${(privately(openMemory).median - privately(welcomeMemory).median).toFixed(1)} MB`);
});

interface SwitchTimes {
  /** Click → its handlers done: the store's switch, the editor's new content, the re-render. */
  handled: number;
  /** Click → the first frame with the new chapter laid out and painted. */
  painted: number;
}

/** Clicks a chapter's row as the writer would; the page times the click's work and its frame. */
async function switchTo(a: RunningApp, index: number): Promise<SwitchTimes> {
  const chapter = thesis.chapters[index]!;
  await a.session.execute(`
    const [title, words] = arguments;
    ${WHEN_PAINTED}
    ${SHOWS}
    window.__switch = null;
    let handled = 0;
    addEventListener("click", () => {
      const start = performance.now();
      whenPainted(() => shows(title, words), start, (painted) => { window.__switch = { handled: handled - start, painted }; });
    }, { capture: true, once: true });
    // Bubbling on the window comes after the app's own handler; its re-render runs in a microtask queued before this one.
    addEventListener("click", () => queueMicrotask(() => { handled = performance.now(); }), { once: true });
  `, [chapter.title, opening(chapter)]);
  const row = await a.session.findElement(`.chapter-rows > li:nth-child(${index + 1}) .chapter-open`);
  await a.session.click(row);
  const times = await waitFor(() => a.session.execute<SwitchTimes | null>(`return window.__switch;`), (v) => v !== null, 30_000);
  if (times === null) throw new Error(`chapter ${index + 1} never showed`);
  return times;
}

it("switching chapter in the side bar", async () => {
  app ??= await openLaunched();
  const intoLong: SwitchTimes[] = [];
  const away: SwitchTimes[] = [];
  for (let round = 0; round < 4; round++) {
    intoLong.push(await switchTo(app, LONG));
    away.push(await switchTo(app, round % 2 === 0 ? OTHER : FIRST));
  }
  report(`app: switch into ${longChapter}, click → handled (store, editor content, re-render)`, summarize(intoLong.map((s) => s.handled)), "ms");
  appSwitch = summarize(intoLong.map((s) => s.painted));
  report(`app: switch into ${longChapter}, click → painted`, appSwitch, "ms");
  report("app: switch out of it to a shorter chapter, click → handled", summarize(away.map((s) => s.handled)), "ms");
  report("app: switch out of it to a shorter chapter, click → painted", summarize(away.map((s) => s.painted)), "ms");
});

it(`a minute of typing at the end of ${longChapter}, with hand-overs and autosaves`, async () => {
  app ??= await openLaunched();
  await switchTo(app, LONG);
  textStyle = await app.session.execute(TEXT_STYLE);
  chipTexts = await app.session.execute<ChipTexts>(CHIP_TEXTS);
  await cursorToEnd(app.session);
  machineLoad("before the app's typing run");
  const { result: record, loop } = await watchHostLoop(app, () => typeRun(app!.session, schedule));
  appPainted = reportTyping("app", record, scheduledKeys, { isApp: true }).painted;
  reportLoop("app: host main loop during the typing run", loop);
});

it("saving the 300-page thesis with Ctrl+S", async () => {
  app ??= await openLaunched();
  const a = app;
  await cursorToEnd(a.session);
  const saves: number[] = [];
  const stalls: LoopWatch[] = [];
  let watched = true;
  for (let i = 0; i < 3; i++) {
    // A change first, handed over to the store, so there is something to save.
    await a.session.pressKeys(["."]);
    const dirty = await waitFor(() => a.session.execute<boolean>(`return document.title.startsWith("•");`), (v) => v, 10_000);
    if (!dirty) throw new Error("the change never made the thesis unsaved");
    await a.session.execute(`
      window.__saved = null;
      const onKey = (event) => {
        if (event.key !== "s") return;
        removeEventListener("keydown", onKey, true);
        const start = performance.now();
        const poll = setInterval(() => {
          if (document.title.startsWith("•")) return;
          clearInterval(poll);
          window.__saved = performance.now() - start;
        }, 5);
      };
      addEventListener("keydown", onKey, true);
    `);
    const { result: ms, loop } = await watchHostLoop(a, async () => {
      await a.session.pressKeys(["s"], { modifiers: [CONTROL] });
      const ms = await waitFor(() => a.session.execute<number | null>(`return window.__saved;`), (v) => v !== null, 30_000);
      // What a save sets off after the file is written (the automatic copy, the backup) belongs to it.
      await sleep(1_500);
      return ms;
    });
    if (ms === null) throw new Error("the save never finished");
    saves.push(ms);
    if (loop) stalls.push(loop);
    else watched = false;
  }
  note(`save: the thesis file is ${(statSync(file).size / 1e6).toFixed(1)} MB`);
  report("app: save with Ctrl+S, keydown → window title shows it saved", summarize(saves), "ms");
  if (watched) {
    report("app: host main loop during a save, longest stall", summarize(stalls.map((s) => s.maxStallMs)), "ms");
    if (stalls.every((s) => s.hostWorkMs !== undefined)) {
      report("app: host main loop during a save, the host's own longest piece of work", summarize(stalls.map((s) => s.hostWorkMs!)), "ms");
      note(`save: the host's longest pieces of work were ${stalls.map((s) => s.hostWork || "none").join("; ")}`);
    }
    if (stalls.every((s) => s.frameMs !== undefined)) {
      report("app: host main loop during a save, the window's longest frame (the toolkit drawing the page)", summarize(stalls.map((s) => s.frameMs!)), "ms");
    }
  }
  else reportLoop("app: host main loop during a save", null);
});

it("the bare editor in the same window: the same chapter shown and typed into", async () => {
  app ??= await openLaunched();
  const a = app;
  if (!textStyle || !chipTexts) {
    await switchTo(a, LONG);
    textStyle = await a.session.execute(TEXT_STYLE);
    chipTexts = await a.session.execute<ChipTexts>(CHIP_TEXTS);
  }
  const chapter = thesis.chapters[LONG]!;
  const content = bareChapter(chapter, chipTexts);
  note(`bare editor: ${wordCount(content)} words in headings and paragraphs, the chips' texts as italic runs in ${Object.keys(chipTexts).length} blocks (figures left out)`);
  await navigate(a, "app://folium/bare.html", `return !!window.foliumBare;`);
  await a.session.execute(`window.__bareContent = arguments[0]; window.__bareStyle = arguments[1];`, [content, textStyle]);

  const mounts: number[] = [];
  for (let round = 0; round < 4; round++) {
    await a.session.execute(`window.foliumBare.unmount();`);
    await sleep(500);
    mounts.push(
      await a.session.executeAsync<number>(`
        const [words, done] = arguments;
        ${WHEN_PAINTED}
        ${SHOWS_TEXT}
        const start = performance.now();
        window.foliumBare.mount(window.__bareContent, window.__bareStyle);
        whenPainted(() => showsText(words), start, done);
      `, [opening(chapter)]),
    );
  }
  const bareMount = summarize(mounts);
  report(`bare editor: ${longChapter} mounted from scratch, mount → painted`, bareMount, "ms");

  await cursorToEnd(a.session);
  machineLoad("before the bare editor's typing run");
  const record = await typeRun(a.session, schedule);
  const barePainted = reportTyping("bare editor", record, scheduledKeys, { isApp: false }).painted;

  // For reference, the bare editor on the chapter's text alone, without the chips' runs.
  await a.session.execute(`window.foliumBare.unmount(); window.foliumBare.mount(arguments[0], arguments[1]);`, [bareChapter(chapter), textStyle]);
  const remounted = await waitFor(() => a.session.execute<boolean>(`return !!document.querySelector(".ProseMirror");`), (v) => v, 30_000);
  if (!remounted) throw new Error("the bare editor never mounted the text alone");
  await cursorToEnd(a.session);
  machineLoad("before the text-alone typing run");
  const textAlone = reportTyping("bare editor, text alone", await typeRun(a.session, schedule), scheduledKeys, { isApp: false }).painted;

  if (appSwitch) reportRatio(`${longChapter} shown (app: switch, click → painted; bare: mount → painted)`, appSwitch, bareMount, "ms");
  if (appPainted) {
    reportRatio("keydown → frame painted", appPainted, barePainted, "ms");
    reportRatio("keydown → frame painted, against the bare editor on the text alone", appPainted, textAlone, "ms");
  }
  await quitApp(a);
});

it("open the thesis file from the recent list to a usable editor", async () => {
  // The first start put the file in the recent list; each later start opens it from there.
  if (!home) await quitApp(await openLaunched());
  else if (app) await quitApp(app);
  const first = thesis.chapters[FIRST]!;
  const samples: number[] = [];
  for (let run = 0; run < 4; run++) {
    const a = await launchApp([], { home, keepHome: true });
    const entry = await waitFor(() => a.session.execute<boolean>(`return !!document.querySelector(".recent button");`), (ok) => ok);
    expect(entry).toBe(true);
    await a.session.execute(`
      const [title, words] = arguments;
      ${WHEN_PAINTED}
      ${SHOWS}
      window.__opened = null;
      addEventListener("click", () => {
        whenPainted(() => shows(title, words), performance.now(), (ms) => { window.__opened = ms; });
      }, { capture: true, once: true });
    `, [first.title, opening(first)]);
    await a.session.click(await a.session.findElement(".recent button"));
    const ms = await waitFor(() => a.session.execute<number | null>(`return window.__opened;`), (v) => v !== null, 60_000);
    if (ms === null) throw new Error("the thesis never showed");
    samples.push(ms);
    await quitApp(a);
  }
  report("app: open the 300-page thesis from the recent list (click → editor painted)", summarize(samples), "ms");
});
