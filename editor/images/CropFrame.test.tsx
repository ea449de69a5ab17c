import { act } from "react";
import { createRoot } from "react-dom/client";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { CropFrame } from "./CropFrame";
import type { CropBox } from "./imageEdits";

beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});

let cleanup: () => void = () => {};
afterEach(() => cleanup());

/** The frame on a 400 × 200 stage, reporting each new box. */
function mount(box: CropBox, ratio: number | null = null) {
  const stage = document.createElement("div");
  stage.className = "crop-stage";
  stage.getBoundingClientRect = () => ({ x: 0, y: 0, left: 0, top: 0, width: 400, height: 200, right: 400, bottom: 200, toJSON: () => ({}) });
  document.body.append(stage);
  const root = createRoot(stage);
  const onChange = vi.fn();
  act(() => root.render(<CropFrame box={box} ratio={ratio} onChange={onChange} />));
  cleanup = () => {
    act(() => root.unmount());
    stage.remove();
  };
  return { frame: stage.querySelector<HTMLElement>(".crop-frame")!, onChange };
}

const pointer = (type: string, x: number, y: number) => Object.assign(new MouseEvent(type, { bubbles: true, clientX: x, clientY: y }), { pointerId: 1 });

describe("the crop frame", () => {
  it("moves the box with the pointer, in fractions of the stage", () => {
    const { frame, onChange } = mount({ x: 0.25, y: 0.25, w: 0.5, h: 0.5 });
    expect(frame.style.cssText).toBe("left: 25%; top: 25%; width: 50%; height: 50%;");
    act(() => {
      frame.dispatchEvent(pointer("pointerdown", 100, 50));
      frame.dispatchEvent(pointer("pointermove", 140, 70));
    });
    const box = onChange.mock.lastCall![0] as CropBox;
    expect([box.x, box.y, box.w, box.h].map((v) => +v.toFixed(6))).toEqual([0.35, 0.35, 0.5, 0.5]);
  });

  it("resizes from a handle, and follows arrow keys", () => {
    const { frame, onChange } = mount({ x: 0.25, y: 0.25, w: 0.5, h: 0.5 });
    const handle = frame.querySelector<HTMLElement>('[data-handle="nw"]')!;
    act(() => {
      handle.dispatchEvent(pointer("pointerdown", 100, 50));
      handle.dispatchEvent(pointer("pointermove", 60, 30));
    });
    const box = onChange.mock.lastCall![0] as CropBox;
    expect([box.x, box.y, box.w, box.h].map((v) => +v.toFixed(6))).toEqual([0.15, 0.15, 0.6, 0.6]);
    act(() => frame.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true })));
    expect(onChange.mock.lastCall![0]).toEqual({ x: 0.26, y: 0.25, w: 0.5, h: 0.5 });
    act(() => frame.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", shiftKey: true, bubbles: true })));
    expect((onChange.mock.lastCall![0] as CropBox).h).toBeCloseTo(0.51, 9);
  });
});
