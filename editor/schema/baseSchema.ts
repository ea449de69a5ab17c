// The schema of the document model, for code that cleans or converts stored
// documents outside an editor (an editor passes its own schema).
import { getSchema } from "@tiptap/core";
import type { Schema } from "@tiptap/pm/model";
import type { EditorDoc } from "../../core/thesisTypes";
import { baseExtensions } from "./extensions";
import { sanitizeForSchema } from "./storedDoc";

let cached: Schema | null = null;

/** The schema of the base extensions, built once. */
export function baseSchema(): Schema {
  cached ??= getSchema(baseExtensions());
  return cached;
}

export function sanitizeStoredDoc(doc: unknown, schema: Schema = baseSchema()): EditorDoc {
  return sanitizeForSchema(doc, schema);
}
