// The bare editor's typing run in the same window as the app's: the same chapter's
// headings and paragraphs, set like the app's text, typed with the same schedule.
// Called while the app shows the chapter, whose chips' texts it reads first.
import type { Chapter } from "../core/thesisTypes";
import { waitFor, type RunningApp } from "../e2e/desktop/app";
import { bareChapter, type ChipTexts } from "./bareChapter";
import { CHIP_TEXTS } from "./probes";
import { machineLoad } from "./report";
import { cursorToEnd, reportTyping, typeRun, type Burst, type TypingFigures } from "./typingRun";

export async function bareTypingRun(a: RunningApp, chapter: Chapter, textStyle: unknown, schedule: Burst[], scheduledKeys: number): Promise<TypingFigures> {
  const chips = await a.session.execute<ChipTexts>(CHIP_TEXTS);
  await a.session.execute(`location.assign("app://folium/bare.html");`);
  const bareReady = await waitFor(() => a.session.execute<boolean>(`return !!window.foliumBare;`).catch(() => false), (v) => v, 30_000);
  if (!bareReady) throw new Error("the bare editor never loaded");
  await a.session.execute(`window.foliumBare.mount(arguments[0], arguments[1]);`, [bareChapter(chapter, chips), textStyle]);
  const mounted = await waitFor(() => a.session.execute<boolean>(`return !!document.querySelector(".ProseMirror");`), (v) => v, 30_000);
  if (!mounted) throw new Error("the bare editor never mounted");
  await cursorToEnd(a.session);
  machineLoad("before the bare editor's typing run");
  return reportTyping("bare editor", await typeRun(a.session, schedule), scheduledKeys, { isApp: false });
}
