import { expect, it } from "vitest";
import { modifierKeyName } from "./modifierKey";

it.each([
  ["MacIntel", "⌘"],
  ["iPhone", "Ctrl"],
  ["Linux x86_64", "Ctrl"],
  ["Win32", "Ctrl"],
  [undefined, "Ctrl"],
])("platform %j follows references with %s", (platform, key) => {
  expect(modifierKeyName(platform)).toBe(key);
});
