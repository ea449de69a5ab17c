// A value read from a file must be one that can be written back as it was read:
// a file that opens but cannot be saved, or that saves as something other than
// what was shown, would lose work at the next save.
//
// Nesting deeper than any the app writes cannot be trusted to be written back:
// JSON writing recurses, and a file that opens but overflows the stack at every
// save would lose every later word. Such branches are cut on reading.
//
// A number beyond a double's range ("1e400") is read as Infinity, which JSON
// writes as null: it is read as null straight away, so the thesis on screen is
// the one every later save writes.
import { isObject } from "../base/guards";

// Chapter texts nest two levels per node (node, its content list) and the
// editor's own documents stay far below 100 nodes deep.
export const MAX_JSON_DEPTH = 256;

/**
 * Makes, in place, a parsed value one that JSON.stringify writes back as read:
 * every object or array nested deeper than `maxDepth` goes (a member is
 * removed, an array item becomes null) and every infinite number becomes null.
 * Iterative, so the walk itself never overflows. Returns how many values changed.
 */
export function keepWritable(value: unknown, maxDepth = MAX_JSON_DEPTH): number {
  let changed = 0;
  const stack: [object, number][] = [];
  if (isObject(value)) stack.push([value, 0]);
  while (stack.length > 0) {
    const [container, depth] = stack.pop()!;
    if (Array.isArray(container)) {
      for (let i = 0; i < container.length; i++) {
        const item: unknown = container[i];
        if (typeof item === "number") {
          if (item === Infinity || item === -Infinity) {
            container[i] = null;
            changed++;
          }
          continue;
        }
        if (!isObject(item)) continue;
        if (depth + 1 > maxDepth) {
          container[i] = null;
          changed++;
        } else stack.push([item, depth + 1]);
      }
      continue;
    }
    const record = container as Record<string, unknown>;
    for (const key in record) {
      const item = record[key];
      if (typeof item === "number") {
        if (item === Infinity || item === -Infinity) {
          record[key] = null;
          changed++;
        }
        continue;
      }
      if (!isObject(item)) continue;
      if (depth + 1 > maxDepth) {
        delete record[key];
        changed++;
      } else stack.push([item, depth + 1]);
    }
  }
  return changed;
}
