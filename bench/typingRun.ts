// A minute of typing at the end of a long chapter, the same for the app and the bare
// editor: the same keys, in the same bursts, with the same pauses. Some pauses are
// short, as between words; some let the editor hand the text over to the store (300 ms
// after the last key); some let the app autosave (2 s after that), and typing resumes
// while the autosave may still be running.
import type { WebDriverSession } from "../e2e/desktop/webdriver";
import { CURSOR_AT_END, START_TYPING, STOP_TYPING } from "./probes";
import { note, report, summarize, type Summary } from "./report";

const BURSTS = [
  " La mobilità dolce",
  " cambia il modo in cui",
  " si attraversa la città.",
  " Nei quartieri studiati",
  " le strade più strette",
  " diventano spazio pubblico,",
  " e le persone restano",
  " più a lungo nei luoghi",
  " che prima erano solo di passaggio.",
  " Il questionario conferma",
  " questa tendenza",
  " in quasi tutte le risposte.",
];
const PAUSES_MS = [400, 900, 2_600, 500, 1_200, 3_200];
/** After each key's up, before the next key's down: with the key itself, about 8 keys a second. */
const KEY_PAUSE_MS = 120;
const KEYS_PER_SECOND = 8;
/** Long enough for a hand-over and the autosave 2 s after it. */
const AUTOSAVE_PAUSE_MS = 2_600;

export interface Burst {
  text: string;
  pauseAfterMs: number;
}

/** Bursts and pauses adding up to at least `minMs`, ending on a pause an autosave fits in. */
export function typingSchedule(minMs = 62_000): Burst[] {
  const out: Burst[] = [];
  let ms = 0;
  for (let i = 0; ms < minMs || out[out.length - 1]!.pauseAfterMs < AUTOSAVE_PAUSE_MS; i++) {
    const text = BURSTS[i % BURSTS.length]!;
    const pauseAfterMs = PAUSES_MS[i % PAUSES_MS.length]!;
    out.push({ text, pauseAfterMs });
    ms += (text.length * 1000) / KEYS_PER_SECOND + pauseAfterMs;
  }
  return out;
}

interface KeyRecord {
  stamp: number;
  listener: number;
  handled: number | null;
  frame: number | null;
  painted: number | null;
}

interface Span {
  start: number;
  duration: number;
}

export interface TypingRecord {
  from: number;
  to: number;
  keys: KeyRecord[];
  gaps: number[];
  ticks: number;
  longTasks: number[] | null;
  entryTypes: string[];
  afterFlush: number[];
  /** Writes of the thesis asked of the host: when asked, when the host answered. */
  writes: { sent: number; answered: number | null }[];
  flushes: Span[];
  autosaves: Span[];
  lastBlock: string;
}

/** Puts the cursor at the end of the text with Ctrl+End, as the writer would. */
export async function cursorToEnd(session: WebDriverSession): Promise<void> {
  await session.execute(`document.querySelector(".ProseMirror").focus();`);
  await session.pressKeys(["\uE010"], { modifiers: ["\uE009"] });
  if (!(await session.execute<boolean>(CURSOR_AT_END))) throw new Error("Ctrl+End did not reach the end of the text");
}

/**
 * Types the schedule into whatever has focus and returns what the page recorded. The
 * driver waits for the page to take each key before it sends the next, so a slower
 * editor stretches the run, and keys never pile up behind a stall as a writer's would.
 */
export async function typeRun(session: WebDriverSession, schedule: Burst[]): Promise<TypingRecord> {
  await session.execute(START_TYPING);
  for (const burst of schedule) {
    await session.pressKeys(burst.text.split(""), { pauseMs: KEY_PAUSE_MS });
    await new Promise((r) => setTimeout(r, burst.pauseAfterMs));
  }
  await session.releaseActions();
  const record = await session.execute<TypingRecord>(STOP_TYPING);
  const typed = schedule.map((b) => b.text).join("");
  if (!record.lastBlock.endsWith(typed)) throw new Error("the typed text did not all reach the end of the chapter");
  return record;
}

function complete(k: KeyRecord): k is KeyRecord & { handled: number; frame: number; painted: number } {
  return k.handled !== null && k.frame !== null && k.painted !== null;
}

/**
 * When a key reached the page. WebKit stamps a key event with the time the window
 * handed it over, on the page's clock (to the millisecond), so a key that waits for a
 * busy main thread counts its wait; without a usable stamp, the listener's time.
 */
function keyClock(keys: KeyRecord[]): { start: (k: KeyRecord) => number; stamped: boolean } {
  const usable = keys.every((k) => k.stamp > 0 && k.stamp <= k.listener + 1 && k.listener - k.stamp < 10_000);
  return usable ? { start: (k) => k.stamp, stamped: true } : { start: (k) => k.listener, stamped: false };
}

export interface TypingFigures {
  painted: Summary;
}

/**
 * Prints one editor's typing figures; `who` names the editor in every line. The app's
 * hand-overs and autosaves are printed even when none were seen, so a missing one shows.
 */
export function reportTyping(who: string, r: TypingRecord, scheduledKeys: number, { isApp }: { isApp: boolean }): TypingFigures {
  const done = r.keys.filter(complete);
  const { start, stamped } = keyClock(r.keys);
  const seconds = (r.to - r.from) / 1000;
  // Within a burst keys come one every ~125 ms; a longer interval is a pause.
  const intervals = r.keys.slice(1).map((k, i) => k.listener - r.keys[i]!.listener).filter((ms) => ms < 1_000);
  const pace = 1000 / summarize(intervals).median;
  note(
    `${who}: typing run of ${seconds.toFixed(1)} s, ${done.length} of ${scheduledKeys} keys measured, ${pace.toFixed(1)} keys/s in bursts; ` +
      `${r.flushes.length} hand-overs to the store, ${r.autosaves.length} autosaves measured by the page, ${r.writes.length} writes of the thesis asked of the host`,
  );
  if (!stamped) note(`${who}: key events carry no usable time stamp: keys timed from their listener`);
  else report(`${who}: keydown reached the page → its listener ran`, summarize(done.map((k) => k.listener - k.stamp)), "ms");
  report(`${who}: keydown → input handled`, summarize(done.map((k) => k.handled - start(k))), "ms");
  report(`${who}: keydown → next animation frame`, summarize(done.map((k) => k.frame - start(k))), "ms");
  const painted = summarize(done.map((k) => k.painted - start(k)));
  report(`${who}: keydown → frame painted`, painted, "ms");
  report(`${who}: main thread busy (gaps over 20 ms in a 4 ms timer chain; max = longest task)`, summarize(r.gaps), "ms");
  note(`${who}: main thread: ${r.gaps.filter((g) => g > 50).length} gaps over 50 ms in ${r.ticks} timer ticks`);
  if (r.longTasks) report(`${who}: long tasks reported by WebKit`, summarize(r.longTasks), "ms");
  else note(`${who}: WebKit reports no long tasks (its performance entry types: ${r.entryTypes.join(", ") || "none"})`);
  if (!isApp) return { painted };
  report(`${who}: store flush after a typing pause (outline, notes index, word counts)`, summarize(r.flushes.map((f) => f.duration)), "ms");
  report(`${who}: after a hand-over: store updated → next frame painted`, summarize(r.afterFlush), "ms");
  report(`${who}: autosave, main-thread time (folium:autosave measures)`, summarize(r.autosaves.map((a) => a.duration)), "ms");
  // In order, so a slow first write (before the host holds the file's pieces) shows apart from the rest.
  note(`${who}: autosave main-thread times in order: ${r.autosaves.map((a) => a.duration.toFixed(0)).join(", ")} ms`);
  const answered = r.writes.filter((w): w is { sent: number; answered: number } => w.answered !== null);
  report(`${who}: write of the thesis, asked → host answered`, summarize(answered.map((w) => w.answered - w.sent)), "ms");
  // The keys that came while an autosave held the main thread or the host was writing it.
  const spans = [...r.autosaves.map((a) => [a.start, a.start + a.duration]), ...answered.map((c) => [c.sent, c.answered])];
  const during = done.filter((k) => spans.some(([from, to]) => start(k) >= from! && start(k) <= to!));
  report(`${who}: keydown → frame painted, keys during an autosave`, summarize(during.map((k) => k.painted - start(k))), "ms");
  return { painted };
}
