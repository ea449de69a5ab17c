// Scripts the benchmarks run inside the page through WebDriver. Every time they take
// is on the page's own clock, so the driver's round trips never count.

/**
 * `afterTask(fn)`: runs fn as the page's next task. Called from an animation frame,
 * that is just after the frame's style, layout and paint.
 */
export const AFTER_TASK = `
  const afterTask = (fn) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => fn();
    channel.port2.postMessage(0);
  };
`;

/** `shows(title, words)`: the app shows a chapter when its title is in the title field and its opening words lead the text. */
export const SHOWS = `
  const shows = (title, words) => {
    const pm = document.querySelector(".ProseMirror");
    const field = document.querySelector(".chapter-title-field");
    return !!pm && !!field && field.value === title && pm.getAttribute("contenteditable") === "true"
      && (pm.firstElementChild?.textContent ?? "").startsWith(words);
  };
`;

/** `showsText(words)`: the bare editor shows a chapter when its opening words lead the text. */
export const SHOWS_TEXT = `
  const showsText = (words) => {
    const pm = document.querySelector(".ProseMirror");
    return !!pm && pm.getAttribute("contenteditable") === "true" && (pm.firstElementChild?.textContent ?? "").startsWith(words);
  };
`;

/**
 * `whenPainted(test, start, done)`: from \`start\`, waits for the first animation frame in
 * which \`test()\` holds, and calls done with the time until that frame was painted.
 */
export const WHEN_PAINTED = `
  ${AFTER_TASK}
  const whenPainted = (test, start, done) => {
    const frame = () => requestAnimationFrame(() => {
      if (!test()) return frame();
      afterTask(() => done(performance.now() - start));
    });
    frame();
  };
`;

/** Where the text sits and how it is set, so the bare editor can lay out the same lines. */
export const TEXT_STYLE = `
  const pm = document.querySelector(".ProseMirror");
  const style = getComputedStyle(pm);
  const paragraph = pm.querySelector("p");
  const width = pm.getBoundingClientRect().width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  return {
    fontFamily: style.fontFamily,
    fontSize: style.fontSize,
    lineHeight: style.lineHeight,
    textAlign: style.textAlign,
    hyphens: style.hyphens || style.webkitHyphens || "manual",
    width,
    paragraphMargin: paragraph ? getComputedStyle(paragraph).margin : "0 0 0.6em",
  };
`;

/**
 * The text of each chip (note call, citation, bookmark, cross-reference) the chapter
 * shows, in the order of the text, by the id of its block: for `bareChapter`.
 */
export const CHIP_TEXTS = `
  const texts = {};
  for (const block of document.querySelector(".ProseMirror").children) {
    const chips = [...block.querySelectorAll(".chip")];
    if (block.dataset.id && chips.length) texts[block.dataset.id] = chips.map((chip) => chip.textContent || "");
  }
  return texts;
`;

/** True when the cursor is in the last block of the text. */
export const CURSOR_AT_END = `
  const pm = document.querySelector(".ProseMirror");
  const node = getSelection().focusNode;
  return !!node && !!pm.lastElementChild && pm.lastElementChild.contains(node);
`;

/**
 * Starts recording a typing run in the page, as \`window.__typing\`. For every key press
 * into the text: when the key reached the page (the event's own time stamp, which counts
 * a wait for a busy main thread) and when its listener ran; its input event handled (the
 * browser's edit, the editor's transaction and update listeners, the microtasks they
 * queue); the next animation frame; that frame laid out and painted (the first task after
 * the frame callbacks). Also: the gaps in a chain of timer tasks, which show how long the
 * main thread could run nothing else; WebKit's long tasks when it reports them; after
 * each hand-over to the store, the time until the next painted frame; and each write of
 * the thesis the page asks of the host, until the host answers.
 */
export const START_TYPING = `
  ${AFTER_TASK}
  const run = {
    from: performance.now(),
    keys: [],
    gaps: [],
    ticks: 0,
    longTasks: null,
    entryTypes: (typeof PerformanceObserver !== "undefined" && PerformanceObserver.supportedEntryTypes) || [],
    afterFlush: [],
    writes: [],
  };
  window.__typing = run;
  const live = () => window.__typing === run;
  let open = null;
  addEventListener("keydown", (event) => {
    if (!live() || !event.target.closest || !event.target.closest(".ProseMirror")) return;
    open = { stamp: event.timeStamp, listener: performance.now(), handled: null, frame: null, painted: null };
    run.keys.push(open);
  }, true);
  // On the window in the bubbling phase: after the editor's own listeners, and the
  // editor's mutation observer runs before a microtask queued here. An editor that
  // puts the typed text in itself cancels the browser's edit, and no input event follows.
  const handled = () => {
    const key = open;
    open = null;
    if (!key || !live()) return;
    queueMicrotask(() => { key.handled = performance.now(); });
    requestAnimationFrame(() => {
      key.frame = performance.now();
      afterTask(() => { key.painted = performance.now(); });
    });
  };
  addEventListener("beforeinput", (event) => { if (event.defaultPrevented) handled(); });
  addEventListener("input", handled);
  // Timers nested this deep run at most every 4 ms: a longer gap is time the main
  // thread spent on something else (script, style, layout, paint, garbage collection).
  let last = performance.now();
  const tick = () => {
    const now = performance.now();
    if (now - last > 20) run.gaps.push(now - last);
    run.ticks++;
    last = now;
    if (live()) setTimeout(tick, 0);
  };
  setTimeout(tick, 0);
  if (run.entryTypes.includes("longtask")) {
    run.longTasks = [];
    new PerformanceObserver((list) => {
      if (live()) for (const entry of list.getEntries()) run.longTasks.push(entry.duration);
    }).observe({ type: "longtask" });
  }
  // Host calls travel as window messages; the page's bridge and this listener see the same ones.
  const writes = new Map();
  addEventListener("message", (event) => {
    const data = event.data;
    if (!live() || event.source !== window || !data || typeof data !== "object") return;
    if ((data.cmd === "thesis_write" || data.cmd === "autosave_write") && typeof data.foliumCall === "number") {
      const write = { sent: performance.now(), answered: null };
      writes.set(data.foliumCall, write);
      run.writes.push(write);
    } else if (typeof data.foliumReply === "number" && writes.has(data.foliumReply)) {
      writes.get(data.foliumReply).answered = performance.now();
      writes.delete(data.foliumReply);
    }
  });
  new PerformanceObserver((list) => {
    if (!live()) return;
    for (const entry of list.getEntriesByName("folium:store-flush")) {
      const end = entry.startTime + entry.duration;
      requestAnimationFrame(() => afterTask(() => run.afterFlush.push(performance.now() - end)));
    }
  }).observe({ entryTypes: ["measure"] });
`;

/** Ends the run started by START_TYPING and returns what it recorded. */
export const STOP_TYPING = `
  const run = window.__typing;
  window.__typing = null;
  const to = performance.now();
  const within = (name) => performance.getEntriesByName(name, "measure")
    .filter((m) => m.startTime >= run.from && m.startTime <= to)
    .map((m) => ({ start: m.startTime, duration: m.duration }));
  const pm = document.querySelector(".ProseMirror");
  return {
    from: run.from,
    to,
    keys: run.keys,
    gaps: run.gaps,
    ticks: run.ticks,
    longTasks: run.longTasks,
    entryTypes: run.entryTypes,
    afterFlush: run.afterFlush,
    writes: run.writes,
    flushes: within("folium:store-flush"),
    autosaves: within("folium:autosave"),
    lastBlock: pm && pm.lastElementChild ? pm.lastElementChild.textContent : "",
  };
`;
