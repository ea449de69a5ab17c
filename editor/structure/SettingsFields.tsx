// Field controls of the thesis settings. Each writes into the thesis at once;
// the thesis in the store stays the only copy of the value.
import { useId, useState, type ReactNode } from "react";
import type { ThesisLayout, ThesisMeta } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";

type StringKeys<T> = { [K in keyof T]-?: T[K] extends string ? K : never }[keyof T];
type BooleanKeys<T> = { [K in keyof T]-?: T[K] extends boolean ? K : never }[keyof T];

export function useMeta<K extends keyof ThesisMeta>(key: K): ThesisMeta[K] | undefined {
  return useThesis((s) => s.project?.meta[key]);
}

export function useLayout<K extends keyof ThesisLayout>(key: K): ThesisLayout[K] | undefined {
  return useThesis((s) => s.project?.layout[key]);
}

/** Writers of the thesis settings, on the store of the view that calls this. */
export function useSettingsWriters() {
  const thesisStore = useThesisStore();
  return {
    updateMeta: (patch: Partial<ThesisMeta>) => thesisStore.getState().updateMeta(patch),
    updateLayout: (patch: Partial<ThesisLayout>) => thesisStore.getState().updateLayout(patch),
  };
}

export function Hint({ children, id }: { children: ReactNode; id?: string }) {
  return (
    <p className="hint" id={id}>
      {children}
    </p>
  );
}

export function MetaText({ field, label, placeholder, hint, multiline = false }: { field: StringKeys<ThesisMeta>; label: string; placeholder?: string; hint?: string; multiline?: boolean }) {
  const { updateMeta } = useSettingsWriters();
  const value = (useMeta(field) as string | undefined) ?? "";
  const hintId = useId();
  const props = {
    value,
    placeholder,
    "aria-describedby": hint ? hintId : undefined,
    onChange: (e: { target: { value: string } }) => updateMeta({ [field]: e.target.value }),
  };
  return (
    <label className="field">
      {label}
      {multiline ? <textarea rows={5} {...props} /> : <input {...props} />}
      {hint && <Hint id={hintId}>{hint}</Hint>}
    </label>
  );
}

export function Switch({ checked, label, onChange, describedBy }: { checked: boolean; label: string; onChange: (on: boolean) => void; describedBy?: string }) {
  return (
    <label className="row">
      <input type="checkbox" role="switch" checked={checked} aria-describedby={describedBy} onChange={(e) => onChange(e.target.checked)} />
      {label}
    </label>
  );
}

export function LayoutSwitch({ field, label }: { field: BooleanKeys<ThesisLayout>; label: string }) {
  const { updateLayout } = useSettingsWriters();
  const checked = useLayout(field) ?? false;
  return <Switch checked={checked} label={label} onChange={(on) => updateLayout({ [field]: on })} />;
}

export function MetaSwitch({ field, label }: { field: BooleanKeys<ThesisMeta>; label: string }) {
  const { updateMeta } = useSettingsWriters();
  const checked = (useMeta(field) as boolean | undefined) ?? false;
  return <Switch checked={checked} label={label} onChange={(on) => updateMeta({ [field]: on })} />;
}

/**
 * A number field that keeps what is being typed ("2," or an empty field) and
 * writes only values that are numbers inside the range; leaving the field shows
 * the stored value again.
 */
export function NumberField({ label, value, min, max, step, onCommit, hint }: { label: string; value: number; min?: number; max?: number; step: number; onCommit: (n: number) => void; hint?: string }) {
  const [draft, setDraft] = useState<string | null>(null);
  const hintId = useId();
  const accept = (text: string) => {
    setDraft(text);
    const n = Number(text.replace(",", "."));
    if (text.trim() === "" || !Number.isFinite(n)) return;
    if ((min !== undefined && n < min) || (max !== undefined && n > max)) return;
    if (n !== value) onCommit(n);
  };
  return (
    <label className="field">
      {label}
      <input
        type="number"
        inputMode="decimal"
        min={min}
        max={max}
        step={step}
        value={draft ?? String(value)}
        aria-describedby={hint ? hintId : undefined}
        onChange={(e) => accept(e.target.value)}
        onBlur={() => setDraft(null)}
      />
      {hint && <Hint id={hintId}>{hint}</Hint>}
    </label>
  );
}
