// When the app shows a chapter: its title in the title field and its opening words
// leading the text. The desktop benches wait for this before timing anything.
import type { Chapter, EditorNode } from "../core/thesisTypes";
import { waitFor, type RunningApp } from "../e2e/desktop/app";
import { SHOWS } from "./probes";

/** The opening words of a chapter: its first block is always a paragraph that starts with text. */
export function opening(chapter: Chapter): string {
  const first = chapter.content.content?.[0] as EditorNode | undefined;
  const text = first?.content?.[0]?.text;
  if (typeof text !== "string") throw new Error(`chapter ${chapter.title} does not start with text`);
  return text.slice(0, 40);
}

/** True once the app shows `chapter`, false if it did not within `ms`. */
export function whenShown(a: RunningApp, chapter: Chapter, ms: number): Promise<boolean> {
  return waitFor(
    () => a.session.execute<boolean>(`${SHOWS} return shows(arguments[0], arguments[1]);`, [chapter.title, opening(chapter)]),
    (ok) => ok,
    ms,
  );
}
