// The typing run of the editor benchmark, in the real desktop window with the
// 300-page thesis, while the AI service the assistant is connected to takes 30 s to
// answer every request: each finished sentence sets off a live check that hangs. The
// same app is then typed again with real-time suggestions switched off, and the bare
// editor the same way in the same window, so all three sit side by side.
// Printed, never asserted.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { serializeThesis } from "../core/thesisFile";
import { launchApp, type RunningApp } from "../e2e/desktop/app";
import { removeHome, startedAppProcesses, waitForExit } from "../e2e/desktop/processes";
import { BIG_THESIS, generateBigThesis } from "../testdata/generate-thesis";
import { savedByTheApp } from "./savedFixture";
import { startFakeAiServices, type FakeAiServices } from "../tools/fakeAiServices";
import { bareTypingRun } from "./bareRun";
import { whenShown } from "./chapterShown";
import { reportLoop, watchHostLoop } from "./hostLoop";
import { TEXT_STYLE } from "./probes";
import { machineLoad, note, reportRatio } from "./report";
import { cursorToEnd, reportTyping, typeRun, typingSchedule } from "./typingRun";

const LONG = 3; // the fourth chapter holds the 25,000 words
const HANG_MS = 30_000;

const thesis = savedByTheApp(generateBigThesis(1));
const dir = mkdtempSync(join(tmpdir(), "folium-bench-assistant-"));
const file = join(dir, "La città lenta.folium");
const schedule = typingSchedule();
const scheduledKeys = schedule.reduce((n, burst) => n + burst.text.length, 0);

let fake: FakeAiServices;
let app: RunningApp | undefined;

beforeAll(async () => {
  writeFileSync(file, serializeThesis(thesis));
  fake = await startFakeAiServices({ delayMs: HANG_MS });
});
afterAll(async () => {
  if (app) {
    const pids = startedAppProcesses();
    await app.stop();
    await waitForExit(pids);
    await removeHome(app.home, []);
  }
  await fake?.close();
  rmSync(dir, { recursive: true, force: true });
});

/** The assistant on a keyless service on this computer: configured, suggestions on. */
function connectSlowService(home: string): void {
  const data = join(home, "data", "app.folium.desktop");
  mkdirSync(data, { recursive: true, mode: 0o700 });
  const settings = { openaiBaseUrl: fake.openaiBase, openaiModel: "bench-model", assistantAi: "openai", realtimeSuggestions: true };
  writeFileSync(join(data, "settings.json"), JSON.stringify(settings), { mode: 0o600 });
}

it(`a minute of typing while the AI service takes ${HANG_MS / 1000} s to answer, beside the bare editor`, async () => {
  app = await launchApp([file], { keepHome: true, prepare: connectSlowService });
  const a = app;
  const chapter = thesis.chapters[LONG]!;
  const first = thesis.chapters[0]!;
  const ready = await whenShown(a, first, 60_000);
  expect(ready).toBe(true);
  await a.session.click(await a.session.findElement(`.chapter-rows > li:nth-child(${LONG + 1}) .chapter-open`));
  const shown = await whenShown(a, chapter, 30_000);
  expect(shown).toBe(true);
  const textStyle = await a.session.execute(TEXT_STYLE);
  await cursorToEnd(a.session);
  machineLoad("before the app's typing run");
  const { result: record, loop } = await watchHostLoop(a, () => typeRun(a.session, schedule));
  const appPainted = reportTyping("app, AI service hanging", record, scheduledKeys, { isApp: true }).painted;
  reportLoop("app, AI service hanging: host main loop during the typing run", loop);
  const checks = fake.seen.filter((r) => r.path.endsWith("/chat/completions")).length;
  note(`app, AI service hanging: ${checks} live checks sent during the run, each answered only after ${HANG_MS / 1000} s`);

  // The same app with the suggestions off, switched where the student would: in the panel.
  await a.session.execute(`
    const button = () => [...document.querySelectorAll(".panel-buttons button")].find((b) => b.title.startsWith("Assistente"));
    button().click();
    return new Promise((done) => setTimeout(() => {
      const box = document.querySelector(".assistant-live input[type=checkbox]");
      if (box.checked) box.click();
      button().click();
      done(null);
    }, 300));
  `);
  await new Promise((r) => setTimeout(r, 1_000));
  // The first run's words come out again: each frame lays the whole paragraph out, so a
  // second run typed after them would be timed on a paragraph twice as long.
  await a.session.execute(`
    const editor = document.querySelector(".ProseMirror").editor;
    const end = editor.state.doc.content.size - 1;
    editor.commands.deleteRange({ from: end - arguments[0], to: end });
  `, [scheduledKeys]);
  await cursorToEnd(a.session);
  const before = fake.seen.length;
  const quiet = await typeRun(a.session, schedule);
  const quietPainted = reportTyping("app, suggestions off", quiet, scheduledKeys, { isApp: true }).painted;
  note(`app, suggestions off: ${fake.seen.length - before} requests sent during the run`);

  const barePainted = (await bareTypingRun(a, chapter, textStyle, schedule, scheduledKeys)).painted;
  reportRatio("keydown → frame painted with the AI service hanging", appPainted, barePainted, "ms");
  reportRatio("keydown → frame painted with suggestions off", quietPainted, barePainted, "ms");
  // Not one of the app/bare figures: what the hanging service itself costs the app.
  note(`keydown → frame painted, app with the service hanging / app with suggestions off: median ${(appPainted.median / quietPainted.median).toFixed(2)}, p95 ${(appPainted.p95 / quietPainted.p95).toFixed(2)}`);
});
