// Lays a long list out a slice at a time after it was replaced. Showing a long
// chapter would otherwise lay out every block and every note field in the task of
// the click (about 400 ms on 25,000 words): the rows past the first few are skipped
// (content-visibility: auto, which still draws any that come into view) and then
// laid out in slices between frames, so typing afterwards pays for no skipped rows.

export interface SettlerTimers {
  /** Runs `run` after the next frame, as a task of its own. */
  afterFrame(run: () => void): () => void;
  now(): number;
}

/** Runs `run` as a task of its own after the next frame. */
function afterNextFrame(run: () => void): () => void {
  if (typeof requestAnimationFrame !== "function") {
    const timer = setTimeout(run, 16);
    return () => clearTimeout(timer);
  }
  // A message rather than a timer: WebKit runs a timer set in the frame before the
  // messages other code posted in that same frame, and those should come first.
  let live = true;
  const frame = requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (live) run();
    };
    channel.port2.postMessage(null);
  });
  return () => {
    live = false;
    cancelAnimationFrame(frame);
  };
}

/**
 * Timers that run at most one waiting job per frame, oldest first: settlers that
 * share them never put two slices between the same two frames.
 */
export function createFrameQueue(afterFrame = afterNextFrame, now = () => performance.now()): SettlerTimers {
  const waiting: Array<() => void> = [];
  let cancelFrame: (() => void) | null = null;
  function turn(): void {
    cancelFrame = null;
    const run = waiting.shift();
    if (waiting.length > 0) cancelFrame = afterFrame(turn);
    run?.();
  }
  return {
    afterFrame(run) {
      waiting.push(run);
      cancelFrame ??= afterFrame(turn);
      return () => {
        const at = waiting.indexOf(run);
        if (at >= 0) waiting.splice(at, 1);
        if (waiting.length === 0) {
          cancelFrame?.();
          cancelFrame = null;
        }
      };
    },
    now,
  };
}

export interface SettlerOptions {
  /** A selector for the one list element whose children are laid out in slices. */
  list: string;
  /**
   * The tag of the rows worth skipping. The engine tries a rule whose last part names
   * no tag on every element of the page, and there is a rule for each place a slice
   * may end: other rows are always laid out.
   */
  rows: string;
  /** A selector for the element that scrolls the list. */
  scroller: string;
  /** The rows laid out at once: enough to fill the first screen. */
  first: number;
  /** The placeholder height of a skipped row, until it is laid out (CSS length). */
  guess: string;
  /** After rows [from, to) were laid out, in the same task (fields fitted to their text, say). */
  onRows?: (list: HTMLElement, from: number, to: number) => void;
  timers?: SettlerTimers;
}

export interface LayoutSettler {
  /**
   * The list's rows are about to be replaced: from now on all but the first are
   * skipped, and after the next frame the rest are laid out in slices.
   */
  restart(): void;
  /** Puts the skipping on a list element made after `restart`. */
  apply(): void;
  /** How many rows from the top are laid out for good. */
  laidOut(): number;
  /** Lays every row out at the next layout. */
  stop(): void;
  destroy(): void;
}

const EVERY_ROW = Number.MAX_SAFE_INTEGER;
/** The attribute whose name picks the rule that skips the rows past a threshold. */
const SKIP_PAST = "data-skip-past-";
/** The layout one slice aims at, with the frame's own work beside it well under 50 ms. */
const SLICE_MS = 20;

/**
 * Where a slice may end: every 8 rows, and every 32 past 512. Past the last, the
 * rest is laid out in one go (a chapter of over 4,000 blocks).
 */
export function settleThresholds(first: number): number[] {
  const list: number[] = [];
  for (let at = first; at <= 4096; at += at < 512 ? 8 : 32) list.push(at);
  return list;
}

// On a list while it is being laid out: where its laid-out rows end.
const LAID_OUT = "data-laid-out";

/** True while `list` is still being laid out in slices: work that can wait should, rather than stretch the slices. */
export function layingOut(list: Element): boolean {
  return list.hasAttribute(LAID_OUT);
}

export function createLayoutSettler(options: SettlerOptions): LayoutSettler {
  const timers = options.timers ?? createFrameQueue();
  const thresholds = settleThresholds(options.first);
  let sheet: HTMLStyleElement | null = null;
  let done = EVERY_ROW;
  let step = 16;
  let cancel: (() => void) | null = null;

  // Every rule is written once, before the list grows long, and one is chosen by an
  // attribute on the list: a change to the style sheet later restyles and lays out
  // the whole page (200 ms on a long chapter). The rules tell thresholds apart by the
  // attribute's name, not its value: WebKit restyles every row of the list when a
  // value that rules compare against changes (25 to 35 ms a slice on 349 blocks,
  // most of each slice), and only the rows a rule names when one attribute goes and
  // another comes (1 to 2 ms).
  function ensureRules(): void {
    if (sheet?.isConnected) return;
    sheet = document.createElement("style");
    sheet.dataset.settler = options.list;
    sheet.textContent = thresholds
      .map((at) => `${options.list}[${SKIP_PAST}${at}] > ${options.rows}:nth-child(n+${at + 1})`)
      .join(",\n")
      .concat(` { content-visibility: auto; contain-intrinsic-block-size: auto ${options.guess}; }`);
    document.head.append(sheet);
  }

  /** Marks the list with where its laid-out rows end: `data-laid-out` says it, the rules read the named attribute. */
  function apply(): void {
    const list = document.querySelector<HTMLElement>(options.list);
    if (!list) return;
    const value = done === EVERY_ROW ? null : String(done);
    if (list.getAttribute(LAID_OUT) === value) return;
    for (const name of list.getAttributeNames()) if (name.startsWith(SKIP_PAST)) list.removeAttribute(name);
    if (value === null) list.removeAttribute(LAID_OUT);
    else {
      list.setAttribute(SKIP_PAST + value, "");
      list.setAttribute(LAID_OUT, value);
    }
  }

  function skipFrom(index: number): void {
    done = index;
    apply();
  }

  /** The first threshold at least `rows` past `from`. */
  function nextStop(from: number, rows: number, total: number): number {
    const stop = thresholds.find((at) => at >= from + rows);
    return stop === undefined || stop >= total ? EVERY_ROW : stop;
  }

  /** The first row whose foot is below the top of the view, found by halves: rows stack down the page. */
  function rowAtTop(list: HTMLElement, scroller: HTMLElement): number {
    const top = scroller.getBoundingClientRect().top;
    let low = 0;
    let high = list.children.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (list.children[middle]!.getBoundingClientRect().bottom <= top) low = middle + 1;
      else high = middle;
    }
    return low;
  }

  /**
   * Lays the rows out up to the threshold `next`. Rows above the view get their real
   * height, so the row at the top of the view is kept where it is: this engine keeps
   * no scroll anchor of its own.
   */
  function layOutTo(list: HTMLElement, scroller: HTMLElement | null, next: number): void {
    const total = list.children.length;
    const from = done;
    const to = Math.min(total, next);
    const atTop = scroller ? rowAtTop(list, scroller) : 0;
    const pin =
      atTop <= from ? null
      : atTop < total ? () => list.children[atTop]!.getBoundingClientRect().top
      : () => list.getBoundingClientRect().bottom;
    const before = pin?.() ?? 0;
    skipFrom(next);
    options.onRows?.(list, from, to);
    // Laid out here, in this task, rather than in the next frame.
    void list.offsetHeight;
    const moved = pin ? pin() - before : 0;
    if (moved !== 0) scroller!.scrollTop += moved;
    if (done === EVERY_ROW) unlisten();
  }

  function slice(): void {
    cancel = null;
    const list = document.querySelector<HTMLElement>(options.list);
    if (!list) return stop();
    listen();
    const start = timers.now();
    const from = done;
    layOutTo(list, scroller, nextStop(from, step, list.children.length));
    const rows = Math.min(done, list.children.length) - from;
    const spent = timers.now() - start;
    // Rows differ in length: the next slice takes as many as fit the time.
    step = Math.max(1, Math.min(400, Math.round(spent > 0 ? (rows * SLICE_MS) / spent : rows * 2)));
    if (done !== EVERY_ROW) cancel = timers.afterFrame(slice);
  }

  // The writer may scroll, or jump to a heading, before the slices get there. Rows
  // still skipped in view would be drawn with their guessed height first and then
  // grow under the writer's eyes: those in view and the next screens are laid out
  // at once instead.
  let scroller: HTMLElement | null = null;
  function onScroll(): void {
    const list = document.querySelector<HTMLElement>(options.list);
    if (!list || !scroller || done === EVERY_ROW) return;
    const needed = rowAtTop(list, scroller) + options.first;
    if (needed > done) layOutTo(list, scroller, nextStop(done, needed - done, list.children.length));
  }

  function listen(): void {
    if (scroller?.isConnected) return;
    unlisten();
    scroller = document.querySelector<HTMLElement>(options.scroller);
    scroller?.addEventListener("scroll", onScroll, { passive: true });
  }

  function unlisten(): void {
    scroller?.removeEventListener("scroll", onScroll);
    scroller = null;
  }

  function stop(): void {
    cancel?.();
    cancel = null;
    unlisten();
    skipFrom(EVERY_ROW);
  }

  return {
    restart() {
      cancel?.();
      ensureRules();
      skipFrom(options.first);
      listen();
      cancel = timers.afterFrame(slice);
    },
    apply,
    laidOut: () => done,
    stop,
    destroy() {
      stop();
      sheet?.remove();
      sheet = null;
    },
  };
}
