// A value nested deeper than any the app writes cannot be trusted to be written
// back: JSON writing recurses, and a file that opens but overflows the stack at
// every save would lose every later word. Such branches are cut on reading.
import { isObject } from "../base/guards";

// Chapter texts nest two levels per node (node, its content list) and the
// editor's own documents stay far below 100 nodes deep.
export const MAX_JSON_DEPTH = 256;

/**
 * Removes, in place, every object or array nested deeper than `maxDepth`: a
 * member goes, an array item becomes null. Iterative, so the check itself never
 * overflows. Returns how many branches were cut.
 */
export function cutTooDeep(value: unknown, maxDepth = MAX_JSON_DEPTH): number {
  let cut = 0;
  const stack: [object, number][] = [];
  if (isObject(value)) stack.push([value, 0]);
  while (stack.length > 0) {
    const [container, depth] = stack.pop()!;
    if (Array.isArray(container)) {
      for (let i = 0; i < container.length; i++) {
        const item: unknown = container[i];
        if (!isObject(item)) continue;
        if (depth + 1 > maxDepth) {
          container[i] = null;
          cut++;
        } else stack.push([item, depth + 1]);
      }
      continue;
    }
    const record = container as Record<string, unknown>;
    for (const key in record) {
      const item = record[key];
      if (!isObject(item)) continue;
      if (depth + 1 > maxDepth) {
        delete record[key];
        cut++;
      } else stack.push([item, depth + 1]);
    }
  }
  return cut;
}
