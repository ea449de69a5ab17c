// Figures for the chapter editor in the real desktop window with the 300-page
// thesis: switching chapter, a keystroke in the 25,000-word chapter, the hand-over
// of the text to the store, and opening the file to a usable editor. Every time is
// taken inside the page, so the driver's own round trips never count. Printed,
// never asserted.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { serializeThesis } from "../core/thesisFile";
import type { Chapter, EditorNode } from "../core/thesisTypes";
import { launchApp, waitFor, type RunningApp } from "../e2e/desktop/app";
import { BIG_THESIS, generateBigThesis } from "../testdata/generate-thesis";
import { report, summarize } from "./report";

const LONG = 3; // the fourth chapter holds the 25,000 words
const OTHER = 4;
const FIRST = 0;

const thesis = generateBigThesis(1);
const dir = mkdtempSync(join(tmpdir(), "folium-bench-editor-"));
const file = join(dir, "La città lenta.folium");

/** The opening words of a chapter: its first block is always a paragraph that starts with text. */
function opening(chapter: Chapter): string {
  const first = chapter.content.content?.[0] as EditorNode | undefined;
  const text = first?.content?.[0]?.text;
  if (typeof text !== "string") throw new Error(`chapter ${chapter.title} does not start with text`);
  return text.slice(0, 40);
}

// In the page: after a callback, the earliest moment the page gets its next task.
// Run from an animation frame, that is just after the frame's style, layout and paint.
const AFTER_TASK = `
  const afterTask = (fn) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => fn();
    channel.port2.postMessage(0);
  };
`;

// The chapter shown when its title is in the title field and its opening words lead the text.
const SHOWS = `
  const shows = (title, words) => {
    const pm = document.querySelector(".ProseMirror");
    const field = document.querySelector(".chapter-title-field");
    return !!pm && !!field && field.value === title && pm.getAttribute("contenteditable") === "true"
      && (pm.firstElementChild?.textContent ?? "").startsWith(words);
  };
`;

let app: RunningApp | undefined;
let home = "";

beforeAll(() => {
  writeFileSync(file, serializeThesis(thesis));
  // Every figure here scales with what else the machine is doing.
  process.stdout.write(`bench: machine: load average ${loadavg()[0]!.toFixed(1)} on ${availableParallelism()} cores\n`);
});
afterAll(async () => {
  await app?.stop();
  rmSync(dir, { recursive: true, force: true });
  if (home) rmSync(home, { recursive: true, force: true });
});

async function openLaunched(): Promise<RunningApp> {
  const running = await launchApp([file], { keepHome: true });
  home = running.home;
  const first = thesis.chapters[FIRST]!;
  const shown = await waitFor(
    () => running.session.execute<boolean>(`${SHOWS} return shows(arguments[0], arguments[1]);`, [first.title, opening(first)]),
    (ok) => ok,
    60_000,
  );
  expect(shown).toBe(true);
  return running;
}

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
    ${AFTER_TASK}
    ${SHOWS}
    window.__switch = null;
    let start = 0;
    let handled = 0;
    addEventListener("click", () => {
      start = performance.now();
      const frame = () => requestAnimationFrame(() => {
        if (!shows(title, words)) return frame();
        afterTask(() => { window.__switch = { handled: handled - start, painted: performance.now() - start }; });
      });
      frame();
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
  app = await openLaunched();
  const intoLong: SwitchTimes[] = [];
  const away: SwitchTimes[] = [];
  for (let round = 0; round < 4; round++) {
    intoLong.push(await switchTo(app, LONG));
    away.push(await switchTo(app, round % 2 === 0 ? OTHER : FIRST));
  }
  const long = `the ${BIG_THESIS.longChapterWords}-word chapter`;
  report(`switch into ${long}, click → handled (store, editor content, re-render)`, summarize(intoLong.map((s) => s.handled)), "ms");
  report(`switch into ${long}, click → painted`, summarize(intoLong.map((s) => s.painted)), "ms");
  report("switch out of it to a shorter chapter, click → handled", summarize(away.map((s) => s.handled)), "ms");
  report("switch out of it to a shorter chapter, click → painted", summarize(away.map((s) => s.painted)), "ms");
});

it("a keystroke at the end of the 25,000-word chapter, and the hand-over to the store", async () => {
  app ??= await openLaunched();
  await switchTo(app, LONG);
  await app.session.execute(`document.querySelector(".ProseMirror").focus();`);
  // Ctrl+End, as the writer gets to the end of a long chapter.
  await app.session.pressKeys(["\uE010"], { modifiers: ["\uE009"] });
  const atEnd = await app.session.execute<boolean>(`
    const pm = document.querySelector(".ProseMirror");
    const node = getSelection().focusNode;
    return !!node && pm.lastElementChild.contains(node);
  `);
  expect(atEnd).toBe(true);

  // For every key press into the text: keydown → its input event handled (the editor's
  // own work: the browser's edit, the transaction, the update listeners, the microtasks
  // they queue), whatever Xvfb's frame cadence; → the next animation frame; → that frame
  // laid out and painted (the first task after the frame callbacks).
  await app.session.execute(`
    ${AFTER_TASK}
    const keys = [];
    let open = null;
    window.__keys = keys;
    window.__typingFrom = performance.now();
    addEventListener("keydown", (event) => {
      if (!event.target.closest || !event.target.closest(".ProseMirror")) return;
      open = { down: performance.now(), handled: null, frame: null, painted: null };
      keys.push(open);
    }, true);
    // What follows each hand-over on the main thread (re-renders of its subscribers and
    // whatever else a changed thesis sets off) shows as the wait for the next painted frame.
    // Split at the animation frame: a late frame with a free main thread is the
    // compositor's wait, a late one with a busy main thread is script or layout.
    window.__afterFlush = [];
    window.__afterFlushFrame = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntriesByName("folium:store-flush")) {
        const end = entry.startTime + entry.duration;
        requestAnimationFrame(() => {
          window.__afterFlushFrame.push(performance.now() - end);
          afterTask(() => window.__afterFlush.push(performance.now() - end));
        });
      }
    }).observe({ entryTypes: ["measure"] });
    // Periods the main thread could not run a task: a chain of tasks that notes each late one.
    window.__busy = [];
    const channel = new MessageChannel();
    let last = performance.now();
    channel.port1.onmessage = () => {
      const now = performance.now();
      if (now - last > 50) window.__busy.push(now - last);
      last = now;
      if (window.__keys === keys) setTimeout(() => channel.port2.postMessage(0), 0);
    };
    channel.port2.postMessage(0);
    // On the window in the bubbling phase: after the editor's own listeners, and the
    // editor's mutation observer runs before a microtask queued here.
    addEventListener("input", () => {
      const key = open;
      open = null;
      if (!key) return;
      queueMicrotask(() => { key.handled = performance.now(); });
      requestAnimationFrame(() => {
        key.frame = performance.now();
        afterTask(() => { key.painted = performance.now(); });
      });
    });
  `);

  const burst = " la mobilità dolce in città".split("");
  const bursts = 4;
  for (let i = 0; i < bursts; i++) {
    // Six or seven characters a second, then a pause long enough for the hand-over.
    await app.session.pressKeys(burst, { pauseMs: 150 });
    await new Promise((r) => setTimeout(r, 1_000));
  }
  await app.session.releaseActions();
  const figures = await app.session.execute<{ keys: { down: number; handled: number | null; frame: number | null; painted: number | null }[]; flushes: number[]; afterFlush: number[]; afterFlushFrame: number[]; busy: number[]; text: string }>(`
    const flushes = performance.getEntriesByName("folium:store-flush", "measure")
      .filter((m) => m.startTime >= window.__typingFrom).map((m) => m.duration);
    const pm = document.querySelector(".ProseMirror");
    // Ends the chain of tasks that watches the main thread.
    const keys = window.__keys;
    window.__keys = null;
    return { keys, flushes, afterFlush: window.__afterFlush, afterFlushFrame: window.__afterFlushFrame, busy: window.__busy, text: pm.lastElementChild.textContent };
  `);
  expect(figures.text).toContain(burst.join("").trim());
  const done = figures.keys.filter((k) => k.handled !== null && k.frame !== null && k.painted !== null);
  process.stdout.write(`bench: keystrokes: ${done.length} of ${bursts * burst.length} sent reached the text\n`);
  report("keystroke, keydown → input handled", summarize(done.map((k) => k.handled! - k.down)), "ms");
  report("keystroke, keydown → next animation frame", summarize(done.map((k) => k.frame! - k.down)), "ms");
  report("keystroke, keydown → that frame painted", summarize(done.map((k) => k.painted! - k.down)), "ms");
  // What the frame itself costs once it starts, apart from the keys and hand-overs queued before it.
  report("keystroke, its frame: animation frame → painted", summarize(done.map((k) => k.painted! - k.frame!)), "ms");
  report("store flush after a typing pause (outline, notes index, word counts)", summarize(figures.flushes), "ms");
  report("after a hand-over: store updated → next frame painted", summarize(figures.afterFlush), "ms");
  report("after a hand-over: store updated → next animation frame", summarize(figures.afterFlushFrame), "ms");
  report("while typing: main thread busy for over 50 ms at a time", summarize(figures.busy), "ms");
});

it("open the thesis file from the recent list to a usable editor", async () => {
  // The first run put the file in the recent list; each later run opens it from there.
  if (!app) app = await openLaunched();
  await app.invoke("confirm_exit").catch(() => undefined);
  await waitFor(async () => !app!.alive(), (gone) => gone, 15_000);
  await app.stop();
  app = undefined;
  const first = thesis.chapters[FIRST]!;
  const samples: number[] = [];
  for (let run = 0; run < 4; run++) {
    app = await launchApp([], { home, keepHome: true });
    const entry = await waitFor(() => app!.session.execute<boolean>(`return !!document.querySelector(".recent button");`), (ok) => ok);
    expect(entry).toBe(true);
    await app.session.execute(`
      const [title, words] = arguments;
      ${AFTER_TASK}
      ${SHOWS}
      window.__opened = null;
      addEventListener("click", () => {
        const start = performance.now();
        const frame = () => requestAnimationFrame(() => {
          if (!shows(title, words)) return frame();
          afterTask(() => { window.__opened = performance.now() - start; });
        });
        frame();
      }, { capture: true, once: true });
    `, [first.title, opening(first)]);
    await app.session.click(await app.session.findElement(".recent button"));
    const ms = await waitFor(() => app!.session.execute<number | null>(`return window.__opened;`), (v) => v !== null, 60_000);
    if (ms === null) throw new Error("the thesis never showed");
    samples.push(ms);
    await app.invoke("confirm_exit").catch(() => undefined);
    await waitFor(async () => !app!.alive(), (gone) => gone, 15_000);
    await app.stop();
    app = undefined;
  }
  report("open the 300-page thesis from the recent list (click → editor painted)", summarize(samples), "ms");
});
