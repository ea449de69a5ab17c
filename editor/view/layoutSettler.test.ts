// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { createFrameQueue, createLayoutSettler, settleThresholds, type SettlerTimers } from "./layoutSettler";

/** Frames advanced by hand, on a clock that moves 5 ms each time it is read. */
function manualFrames() {
  let frame: Array<() => void> = [];
  let clock = 0;
  const base: SettlerTimers["afterFrame"] = (run) => {
    frame.push(run);
    return () => (frame = frame.filter((r) => r !== run));
  };
  return {
    queue: createFrameQueue(base, () => (clock += 5)),
    /** Runs what waits for the next frame; false when nothing did. */
    next(): boolean {
      const due = frame;
      frame = [];
      due.forEach((run) => run());
      return due.length > 0;
    },
  };
}

function list(id: string, rows: number, tag = "p"): HTMLElement {
  const element = document.createElement("div");
  element.id = id;
  for (let i = 0; i < rows; i++) element.append(document.createElement(tag));
  document.body.append(element);
  return element;
}

afterEach(() => {
  document.body.replaceChildren();
  document.head.replaceChildren();
});

describe("laying a long list out in slices", () => {
  it("skips all but the first rows, then lays out contiguous slices until none is skipped", () => {
    const text = list("text", 150);
    const frames = manualFrames();
    const ranges: Array<[number, number]> = [];
    const settler = createLayoutSettler({
      list: "#text", rows: "p", scroller: "body", first: 24, guess: "6em",
      timers: frames.queue, onRows: (_l, from, to) => ranges.push([from, to]),
    });
    settler.restart();
    expect(text.getAttribute("data-laid-out")).toBe("24");
    expect(settler.laidOut()).toBe(24);
    // The rule that skips is written once, for every place a slice may end.
    const sheet = document.head.querySelector("style")!.textContent!;
    expect(sheet).toContain("#text[data-skip-past-24] > p:nth-child(n+25)");
    expect(sheet).toContain("content-visibility: auto");

    const seen: string[] = [];
    while (frames.next()) {
      seen.push(text.getAttribute("data-laid-out") ?? "all");
      // One rule at a time: the attribute that picked the last threshold goes when the next one comes.
      expect(text.getAttributeNames().filter((name) => name.startsWith("data-skip-past-"))).toEqual(seen.at(-1) === "all" ? [] : [`data-skip-past-${seen.at(-1)}`]);
    }
    expect(seen.at(-1)).toBe("all");
    expect(settler.laidOut()).toBe(Number.MAX_SAFE_INTEGER);
    // Each stop is a threshold that has a rule, and the slices cover every row after the first once.
    for (const value of seen.slice(0, -1)) expect(settleThresholds(24)).toContain(Number(value));
    expect(ranges[0]![0]).toBe(24);
    ranges.forEach(([from], i) => i > 0 && expect(from).toBe(ranges[i - 1]![1]));
    expect(ranges.at(-1)![1]).toBe(150);
  });

  it("shares the frames: two settlers never slice between the same two frames", () => {
    list("a", 200);
    list("b", 200, "li");
    const frames = manualFrames();
    const order: string[] = [];
    const make = (id: string, rows: string) =>
      createLayoutSettler({ list: `#${id}`, rows, scroller: "body", first: 8, guess: "2em", timers: frames.queue, onRows: () => order.push(id) });
    const a = make("a", "p");
    const b = make("b", "li");
    a.restart();
    b.restart();
    let perFrame = 0;
    while (frames.next()) {
      perFrame = Math.max(perFrame, order.length);
      order.length = 0;
    }
    expect(perFrame).toBe(1);
    expect([a.laidOut(), b.laidOut()]).toEqual([Number.MAX_SAFE_INTEGER, Number.MAX_SAFE_INTEGER]);
  });

  it("starts over when the rows are replaced again, and a list made afterwards takes the skipping", () => {
    const frames = manualFrames();
    const settler = createLayoutSettler({ list: "#notes", rows: "li", scroller: "body", first: 16, guess: "2em", timers: frames.queue });
    // The list of the next chapter's notes does not exist yet when its chapter starts to show.
    settler.restart();
    const notes = list("notes", 100, "li");
    expect(notes.hasAttribute("data-laid-out")).toBe(false);
    settler.apply();
    expect(notes.getAttribute("data-laid-out")).toBe("16");
    frames.next();
    settler.restart();
    expect(notes.getAttribute("data-laid-out")).toBe("16");
    while (frames.next());
    expect(notes.hasAttribute("data-laid-out")).toBe(false);
  });

  it("lays everything out when stopped, when its list goes away, and takes its rules with it when destroyed", () => {
    const frames = manualFrames();
    const text = list("text", 100);
    const settler = createLayoutSettler({ list: "#text", rows: "p", scroller: "body", first: 24, guess: "6em", timers: frames.queue });
    settler.restart();
    settler.stop();
    expect(text.hasAttribute("data-laid-out")).toBe(false);
    expect(frames.next()).toBe(false);

    settler.restart();
    text.remove();
    frames.next();
    expect(settler.laidOut()).toBe(Number.MAX_SAFE_INTEGER);
    expect(frames.next()).toBe(false);

    settler.destroy();
    expect(document.head.querySelector("style")).toBeNull();
  });
});
