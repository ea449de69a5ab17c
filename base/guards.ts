// Checks for values of unknown shape (files, host messages, service answers).
// Two meanings, kept apart on purpose: a JSON object whose fields are read by
// name must not be an array, while an identity cache accepts any object.

/** A JSON-style object: not null and not an array. */
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** Any object, arrays included: what can key a WeakMap or be compared by identity. */
export function isObject(value: unknown): value is object {
  return typeof value === "object" && value !== null;
}
