// The crop box over the preview: dragged to move, resized by its eight handles.
// Pointer moves are turned into fractions of the shown picture, so the box means
// the same on the preview and on the full image.
import { useRef, type KeyboardEvent, type PointerEvent } from "react";
import { t } from "../../base/i18n";
import { HANDLES, moveCrop, resizeCrop, type CropBox, type Handle } from "./imageEdits";

interface Drag {
  handle: Handle | null;
  x: number;
  y: number;
  box: CropBox;
  width: number;
  height: number;
}

/** `ratio`: width over height in fractions of the picture, or null for a free box. */
export function CropFrame({ box, ratio, onChange }: { box: CropBox; ratio: number | null; onChange: (box: CropBox) => void }) {
  const drag = useRef<Drag | null>(null);

  const start = (handle: Handle | null) => (event: PointerEvent<HTMLElement>) => {
    const stage = event.currentTarget.closest(".crop-stage")?.getBoundingClientRect();
    if (!stage || stage.width === 0 || stage.height === 0) return;
    event.preventDefault();
    event.stopPropagation();
    event.currentTarget.setPointerCapture?.(event.pointerId);
    drag.current = { handle, x: event.clientX, y: event.clientY, box, width: stage.width, height: stage.height };
  };

  const move = (event: PointerEvent<HTMLElement>) => {
    const d = drag.current;
    if (!d) return;
    const dx = (event.clientX - d.x) / d.width;
    const dy = (event.clientY - d.y) / d.height;
    onChange(d.handle ? resizeCrop(d.box, d.handle, dx, dy, ratio) : moveCrop(d.box, dx, dy));
  };

  const end = () => {
    drag.current = null;
  };

  // Without a pointer: arrows move the box, and with Shift they move its lower right corner.
  const STEP = 0.01;
  const ARROWS: Readonly<Record<string, [number, number]>> = { ArrowLeft: [-STEP, 0], ArrowRight: [STEP, 0], ArrowUp: [0, -STEP], ArrowDown: [0, STEP] };
  const key = (event: KeyboardEvent<HTMLElement>) => {
    const arrow = ARROWS[event.key];
    if (!arrow) return;
    event.preventDefault();
    onChange(event.shiftKey ? resizeCrop(box, "se", arrow[0], arrow[1], ratio) : moveCrop(box, arrow[0], arrow[1]));
  };

  const percent = (v: number) => `${v * 100}%`;
  return (
    <div
      className="crop-frame"
      role="group"
      tabIndex={0}
      aria-label={t("Ritaglio")}
      onKeyDown={key}
      style={{ left: percent(box.x), top: percent(box.y), width: percent(box.w), height: percent(box.h) }}
      onPointerDown={start(null)}
      onPointerMove={move}
      onPointerUp={end}
      onPointerCancel={end}
    >
      {HANDLES.map((handle) => (
        <span
          key={handle}
          className={`crop-handle crop-${handle}`}
          data-handle={handle}
          onPointerDown={start(handle)}
          onPointerMove={move}
          onPointerUp={end}
          onPointerCancel={end}
        />
      ))}
    </div>
  );
}
