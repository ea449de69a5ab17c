// Lays one section of the document (a chapter, the contents, the bibliography…)
// out into page areas. Every section begins on a new page, so a section's pages
// depend only on its own content and the page geometry: they can be kept and
// reused while the section does not change.
import { cutAt, lineBoxes, positionAtLine } from "./fragment";

export interface AreaGeometry {
  width: number;
  height: number;
}

export interface LaidPage {
  /** The text area's content: a shallow copy of the document root holding this page's pieces. */
  flow: HTMLElement;
  /** The page's notes, in call order. */
  notes: HTMLElement;
}

export interface SectionLayoutEnv {
  /** Where pages are measured: an element sized like the text area, in the live document. */
  stage: HTMLElement;
  root: HTMLElement;
  /** Selectors of the elements that float to the page foot. */
  footnoteSelector: string;
  areaClass: { flow: string; notes: string; continued: string };
}

const EXPANDABLE = "section, nav, ul, ol, blockquote, li, .fx-qr-grid";
const SPLITTABLE = "p, li, .fx-bib-list li";
const KEEP_WITH_NEXT = "h1, h2, h3, .fx-chapter-head, .fx-qr-intro";

interface Unit {
  node: Element;
  /** Original ancestors inside the section, outermost first (the section included). */
  path: Element[];
}

function hasBlockChildren(el: Element): boolean {
  for (const child of Array.from(el.children)) {
    if (/^(P|UL|OL|BLOCKQUOTE|FIGURE|H[1-6]|DIV|SECTION|NAV|HEADER|HR|LI)$/.test(child.tagName)) return true;
  }
  return false;
}

function unitsOf(section: Element): Unit[] {
  const units: Unit[] = [];
  const walk = (el: Element, path: Element[]) => {
    for (const child of Array.from(el.children)) {
      if (child.matches(EXPANDABLE) && hasBlockChildren(child)) walk(child, [...path, child]);
      else units.push({ node: child, path });
    }
  };
  if (section.matches(EXPANDABLE) && !section.matches(".fx-title-page") && hasBlockChildren(section)) walk(section, [section]);
  else units.push({ node: section, path: [] });
  return units;
}

/** Ordered lists keep their numbering across pages: each item carries its own number. */
function fixListNumbers(section: Element): void {
  for (const list of Array.from(section.querySelectorAll("ol"))) {
    const start = Number(list.getAttribute("start") ?? "1") || 1;
    Array.from(list.children).forEach((li, i) => {
      if (li.tagName === "LI" && !li.hasAttribute("value")) li.setAttribute("value", String(start + i));
    });
  }
}

export function layoutSection(section: HTMLElement, env: SectionLayoutEnv): LaidPage[] {
  fixListNumbers(section);
  const doc = env.stage.ownerDocument;
  const pages: LaidPage[] = [];
  // The last copy of each container, to tell a continued list item (no second bullet) from one that moved whole.
  const lastCopy = new Map<Element, Element>();
  const units = unitsOf(section);

  let flow!: HTMLElement;
  let notes!: HTMLElement;
  let chain: Array<[Element, Element]> = [];
  let placed: Array<{ unit: Unit; notes: Element[] }> = [];
  /** The rest of notes too long for the page of their call: they open the next page's notes. */
  let carried: Element[] = [];

  /** A fresh page; notes carried over take at most `noteShare` of it, the rest carries on again. */
  const newPage = (noteShare = 0.5) => {
    flow = env.root.cloneNode(false) as HTMLElement;
    flow.classList.add(env.areaClass.flow);
    notes = doc.createElement("div");
    notes.className = env.areaClass.notes;
    const waiting = carried;
    carried = [];
    for (const note of waiting) notes.appendChild(note);
    env.stage.replaceChildren(flow, notes);
    pages.push({ flow, notes });
    chain = [];
    placed = [];
    if (waiting.length > 0 && notesHeight() > stageHeight * noteShare) cutNotes(0, stageTop + stageHeight * (1 - noteShare));
  };

  const parentFor = (path: Element[]): Element => {
    let common = 0;
    while (common < chain.length && common < path.length && chain[common]![0] === path[common]) common++;
    chain = chain.slice(0, common);
    let parent: Element = chain.length > 0 ? chain[chain.length - 1]![1] : flow;
    for (const original of path.slice(common)) {
      const copy = original.cloneNode(false) as Element;
      if (lastCopy.get(original)?.hasChildNodes()) {
        copy.removeAttribute("id");
        copy.classList.add(env.areaClass.continued);
      }
      lastCopy.set(original, copy);
      parent.appendChild(copy);
      chain.push([original, copy]);
      parent = copy;
    }
    return parent;
  };

  let notesGap: number | null = null;
  const notesHeight = () => {
    if (notes.childElementCount === 0) return 0;
    notesGap ??= parseFloat(getComputedStyle(notes).marginTop) || 0;
    return notes.getBoundingClientRect().height + notesGap;
  };

  const addNotes = (node: Element): Element[] => {
    const found = node.matches(env.footnoteSelector) ? [node] : Array.from(node.querySelectorAll(env.footnoteSelector));
    return found.map((note) => notes.appendChild(note.cloneNode(true) as Element));
  };

  const stageTop = env.stage.getBoundingClientRect().top;
  const stageHeight = env.stage.clientHeight;
  const limit = () => stageTop + stageHeight - notesHeight();
  const fits = (node: Element) => node.getBoundingClientRect().bottom <= limit() + 0.5;

  const place = (unit: Unit) => {
    parentFor(unit.path).appendChild(unit.node);
    placed.push({ unit, notes: addNotes(unit.node) });
  };

  const unplace = () => {
    const last = placed.pop()!;
    let shell = last.unit.node.parentElement;
    last.unit.node.remove();
    // Containers left empty by the move go too: no stray bullet or rule at the foot of the page.
    while (shell && shell !== flow && !shell.hasChildNodes()) {
      const up: HTMLElement | null = shell.parentElement;
      shell.remove();
      shell = up;
    }
    for (const note of last.notes) note.remove();
    return last.unit;
  };

  /** Splits the last placed unit so its first part and the notes called in it fit; the rest, or null. */
  const split = (unit: Unit): Unit | null => {
    const node = unit.node;
    const entry = placed[placed.length - 1]!;
    const lines = lineBoxes(node);
    if (lines.length < 4) return null;
    const calls = Array.from(node.querySelectorAll(env.footnoteSelector));
    const callTop = (note: Element) => {
      const range = doc.createRange();
      range.setStartBefore(note);
      const rect = range.getBoundingClientRect();
      return rect.height === 0 && rect.top === 0 ? lines[lines.length - 1]!.top : rect.top;
    };
    const noteTops = calls.map(callTop);
    let keep = lines.length;
    for (;;) {
      // Only the notes called in the lines kept stay on this page.
      const cut = keep < lines.length ? lines[keep]!.top : Infinity;
      entry.notes.forEach((clone, i) => {
        (clone as HTMLElement).style.display = noteTops[i]! < cut - 1 ? "" : "none";
      });
      const bottom = limit();
      let fitting = 0;
      while (fitting < keep && lines[fitting]!.bottom <= bottom + 0.5) fitting++;
      if (fitting >= keep) break;
      keep = fitting;
    }
    const showNotes = () => {
      for (const clone of entry.notes) (clone as HTMLElement).style.display = "";
    };
    if (lines.length - keep < 2) keep = lines.length - 2;
    if (keep < 2) {
      showNotes();
      return null;
    }
    const skip = (text: Node) => !!text.parentElement?.closest(env.footnoteSelector);
    const position = positionAtLine(node, lines[keep]!.top, skip);
    if (position === null) {
      showNotes();
      return null;
    }
    const rest = cutAt(node, position);
    if (getComputedStyle(node).textAlign === "justify") (node as HTMLElement).style.textAlignLast = "justify";
    rest.classList.add(env.areaClass.continued);
    entry.notes.forEach((clone) => clone.remove());
    entry.notes = addNotes(node);
    return { node: rest, path: unit.path };
  };

  /**
   * Cuts the page's notes, from `first` on, so that they fit below `textBottom`:
   * the note that crosses the foot keeps the lines that fit (two at least, or none
   * of it moves), and its rest and every later note wait for the next page.
   * Answers how to put everything back, or null when nothing can be kept this way.
   */
  const cutNotes = (first: number, textBottom: number): (() => void) | null => {
    const all = Array.from(notes.children);
    const room = stageTop + stageHeight - textBottom - (notesGap ?? (parseFloat(getComputedStyle(notes).marginTop) || 0));
    const box = notes.getBoundingClientRect();
    const notesTop = box.top;
    // What the area keeps below its last line (a note's margin, the area's padding) stays below whatever line ends it.
    const lastLine = all.length > 0 ? lineBoxes(all[all.length - 1]!).pop() : undefined;
    const tail = lastLine ? Math.max(0, box.bottom - lastLine.bottom) : 0;
    const fitsAbove = (bottom: number) => bottom - notesTop + tail <= room + 0.5;
    for (let i = first; i < all.length; i++) {
      const note = all[i]!;
      const noteLines = lineBoxes(note);
      if (noteLines.length === 0 || fitsAbove(noteLines[noteLines.length - 1]!.bottom)) continue;
      const lines = noteLines;
      let keep = 0;
      while (keep < lines.length && fitsAbove(lines[keep]!.bottom)) keep++;
      if (keep < Math.min(2, lines.length)) keep = 0;
      if (keep === 0 && i === first) return null;
      const later = all.slice(keep === 0 ? i : i + 1);
      const before = carried.length;
      let rest: Element | null = null;
      if (keep > 0 && keep < lines.length) {
        const position = positionAtLine(note, lines[keep]!.top, () => false);
        if (position === null) return null;
        rest = cutAt(note, position);
        rest.classList.add(env.areaClass.continued);
        carried.push(rest);
      }
      for (const moved of later) {
        moved.remove();
        carried.push(moved);
      }
      const owners = placed.map((entry) => entry.notes);
      for (const entry of placed) entry.notes = entry.notes.filter((n) => n.parentElement === notes);
      return () => {
        carried.splice(before);
        if (rest) note.append(...Array.from(rest.childNodes));
        for (const moved of later) notes.appendChild(moved);
        placed.forEach((entry, k) => (entry.notes = owners[k]!));
      };
    }
    return null;
  };

  /** A unit whose own notes are what push it off the page keeps its place, its notes continuing overleaf. */
  const keepWithLongNotes = (unit: Unit): boolean => {
    const entry = placed[placed.length - 1]!;
    const own = entry.notes.filter((n) => (n as HTMLElement).style.display !== "none");
    if (own.length === 0) return false;
    const first = Array.from(notes.children).indexOf(own[0]!);
    const textBottom = unit.node.getBoundingClientRect().bottom;
    if (textBottom > stageTop + stageHeight) return false;
    const undo = cutNotes(first, textBottom);
    if (!undo) return false;
    if (fits(unit.node)) return true;
    undo();
    return false;
  };

  newPage();
  const queue = [...units];
  while (queue.length > 0) {
    const unit = queue.shift()!;
    place(unit);
    if (fits(unit.node)) continue;
    const alone = placed.length === 1;
    if (unit.node.matches(SPLITTABLE)) {
      const rest = split(unit);
      if (rest !== null) {
        newPage();
        queue.unshift(rest);
        continue;
      }
    }
    // Notes longer than the room a page can give them continue on the next page,
    // rather than push their call along with them, or off the foot.
    const ownNotes = placed[placed.length - 1]!.notes.reduce((h, n) => h + n.getBoundingClientRect().height, 0);
    if ((alone || ownNotes > stageHeight / 2) && keepWithLongNotes(unit)) {
      newPage();
      continue;
    }
    if (alone) {
      // Taller than a page and unbreakable: it keeps its page.
      if (queue.length > 0) newPage();
      continue;
    }
    const moved = [unplace()];
    // A heading never ends a page: it goes with what follows it.
    while (placed.length > 1 && placed[placed.length - 1]!.unit.node.matches(KEEP_WITH_NEXT)) moved.unshift(unplace());
    newPage();
    queue.unshift(...moved);
  }
  // Notes still waiting get pages of their own, each cut to fit.
  for (let guard = 0; carried.length > 0 && guard < 1000; guard++) newPage(1);
  // A page left empty by a move (never the first) is not a page.
  return pages.filter((page, i) => i === 0 || page.flow.childElementCount > 0 || page.notes.childElementCount > 0);
}
