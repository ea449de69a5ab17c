// Reordering chapters by dragging a row, with the pointer or the keyboard. The
// view only measures rows and paints offsets; what counts as a drag and where a
// row lands is decided here, so it can be tested without layout.

/** The pointer must travel this far before a press on a row becomes a drag. */
export const DRAG_THRESHOLD_PX = 4;

export interface RowBox {
  top: number;
  height: number;
}

export function dragStarted(startX: number, startY: number, x: number, y: number): boolean {
  return Math.hypot(x - startX, y - startY) >= DRAG_THRESHOLD_PX;
}

/**
 * The vertical offset at which the dragged row is painted: it follows the pointer
 * but never leaves the list, so a row cannot be dropped above the first or below
 * the last.
 */
export function clampOffset(rows: readonly RowBox[], from: number, offset: number): number {
  const row = rows[from];
  const first = rows[0];
  const last = rows[rows.length - 1];
  if (!row || !first || !last) return 0;
  const min = first.top - row.top;
  const max = last.top + last.height - (row.top + row.height);
  return Math.min(max, Math.max(min, offset));
}

/** The row under the dragged row's middle: where the drop puts it. */
export function dropIndex(rows: readonly RowBox[], from: number, offset: number): number {
  const row = rows[from];
  if (!row) return from;
  const middle = row.top + clampOffset(rows, from, offset) + row.height / 2;
  for (let i = 0; i < rows.length; i++) {
    const box = rows[i]!;
    if (middle < box.top + box.height) return i;
  }
  return rows.length - 1;
}

/**
 * How far (in rows) a row that is not dragged makes room while `from` hovers over
 * `to`: the rows between them close the gap the dragged row left.
 */
export function rowShift(index: number, from: number, to: number): -1 | 0 | 1 {
  if (index === from) return 0;
  if (from < to && index > from && index <= to) return -1;
  if (from > to && index >= to && index < from) return 1;
  return 0;
}

/** The target of a keyboard drag after a key, or null when the key does not move it. */
export function keyTarget(key: string, target: number, count: number): number | null {
  const last = count - 1;
  switch (key) {
    case "ArrowUp":
      return Math.max(0, target - 1);
    case "ArrowDown":
      return Math.min(last, target + 1);
    case "Home":
      return 0;
    case "End":
      return last;
    default:
      return null;
  }
}
