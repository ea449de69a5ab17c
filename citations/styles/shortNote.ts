// The short form of a note after the first citation, shared by both note styles.
import type { Source } from "../sourceRecord";
import { shortTitle } from "./fields";
import { familyList } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

/** "Rossi e Bianchi, «La mobilità dolce nelle città», 23." — `locator` already written in the style's form. */
export function shortNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  const names = familyList(s.authors, 4, w.label("and"));
  if (names) out.add(`${names}, `);
  const title = shortTitle(s.title);
  if (s.type === "article" || s.type === "chapter") out.add(w.quote(title));
  else out.italic(title);
  if (locator) out.add(`, ${locator}`);
  return out.stop().done();
}
