// Switching protection on, changing its password or recovery code, switching it
// off, and the one screen that shows a new recovery code.
import { useId, useState, type ReactNode } from "react";
import { t } from "../../base/i18n";
import { errorText } from "../../base/log";
import type { FileBridge } from "../fileBridge";
import { useModalDialog } from "../ui/useModalDialog";
import { useThesis } from "../useThesis";
import { HINT_MAX } from "./envelope";
import type { ProtectionKind } from "./lockStore";
import { checkNewPassword, hintProblem } from "./passwordRules";
import { recoveryFile, type ProtectionActions } from "./protectionActions";

/** Where the recovery code may be written: only through the save dialog, wherever the student chooses. */
export type CodeFiles = Pick<FileBridge, "saveFile">;

interface Props {
  kind: ProtectionKind;
  actions: ProtectionActions;
  files: CodeFiles;
  onClose: () => void;
}

/** A code shown once: kept in this view only, gone when it closes. */
interface ShownCode {
  code: string;
  heading: string;
}

export function ProtectionDialog({ kind, actions, files, onClose }: Props) {
  const [shown, setShown] = useState<ShownCode | null>(null);
  if (shown) return <CodeScreen shown={shown} files={files} onClose={onClose} />;
  switch (kind) {
    case "enable":
      return (
        <NewPasswordDialog
          title={t("Proteggi la tesi con una password")}
          confirmLabel={t("Proteggi la tesi")}
          withAcceptance
          onClose={onClose}
          run={async (password, hint) => setShown({ code: await actions.enable(password, hint), heading: t("La tesi è ora protetta con la password.") })}
        />
      );
    case "change":
      return (
        <NewPasswordDialog
          title={t("Cambia la password")}
          confirmLabel={t("Cambia password")}
          onClose={onClose}
          run={async (password) => {
            await actions.changePassword(password);
            onClose();
          }}
        />
      );
    case "recovery":
      return (
        <SimpleDialog
          title={t("Nuovo codice di recupero")}
          text={t("Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.")}
          confirmLabel={t("Genera nuovo codice")}
          onClose={onClose}
          run={async () => setShown({ code: await actions.newRecoveryCode(), heading: t("Nuovo codice di recupero generato.") })}
        />
      );
    case "remove":
      return (
        <SimpleDialog
          title={t("Togliere la protezione?")}
          text={t("Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?")}
          confirmLabel={t("Togli la password")}
          onClose={onClose}
          run={async () => {
            await actions.remove();
            onClose();
          }}
        />
      );
  }
}

/** Runs the dialog's action, showing its error in the dialog and a busy button meanwhile. */
function useRun() {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const run = async (work: () => Promise<void>) => {
    setBusy(true);
    setError(null);
    try {
      await work();
    } catch (failure) {
      setError(t(errorText(failure)));
    } finally {
      setBusy(false);
    }
  };
  return { busy, error, run };
}

function Frame({ title, onClose, children }: { title: string; onClose: () => void; children: ReactNode }) {
  const id = useId();
  const modal = useModalDialog({ onCancel: onClose });
  return (
    <dialog {...modal} className="lock-dialog" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`}>{title}</h2>
      {children}
    </dialog>
  );
}

function Actions({ busy, error, confirmLabel, disabled, onClose, onConfirm }: {
  busy: boolean;
  error: string | null;
  confirmLabel: string;
  disabled?: boolean;
  onClose: () => void;
  onConfirm: () => void;
}) {
  return (
    <>
      {error && (
        <p className="error" role="alert">
          {error}
        </p>
      )}
      <div className="actions">
        <button type="button" onClick={onClose}>
          {t("Annulla")}
        </button>
        <button type="button" className="primary" disabled={busy || disabled} aria-busy={busy} onClick={onConfirm}>
          {confirmLabel}
        </button>
      </div>
    </>
  );
}

function NewPasswordDialog({ title, confirmLabel, withAcceptance = false, onClose, run }: {
  title: string;
  confirmLabel: string;
  withAcceptance?: boolean;
  onClose: () => void;
  run: (password: string, hint?: string) => Promise<void>;
}) {
  const [password, setPassword] = useState("");
  const [repeated, setRepeated] = useState("");
  const [hint, setHint] = useState("");
  const [accepted, setAccepted] = useState(false);
  const { busy, error, run: start } = useRun();
  const check = checkNewPassword(password, repeated);
  const badHint = withAcceptance ? hintProblem(password, hint) : null;
  return (
    <Frame title={title} onClose={onClose}>
      <label>
        {t("Password")}
        <input type="password" autoComplete="new-password" value={password} onChange={(event) => setPassword(event.target.value)} />
      </label>
      {check.tooShort && <p className="note">{check.tooShort}</p>}
      <label>
        {t("Ripeti la password")}
        <input type="password" autoComplete="new-password" value={repeated} onChange={(event) => setRepeated(event.target.value)} />
      </label>
      {check.mismatch && <p className="note">{check.mismatch}</p>}
      {withAcceptance && (
        <>
          <label>
            {t("Promemoria (facoltativo, leggibile da chiunque)")}
            <input type="text" maxLength={HINT_MAX} value={hint} onChange={(event) => setHint(event.target.value.slice(0, HINT_MAX))} />
          </label>
          {badHint && <p className="note">{badHint}</p>}
          <label className="row">
            <input type="checkbox" checked={accepted} onChange={(event) => setAccepted(event.target.checked)} />
            {t("Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.")}
          </label>
        </>
      )}
      <Actions
        busy={busy}
        error={error}
        confirmLabel={confirmLabel}
        disabled={!check.ok || badHint !== null || (withAcceptance && !accepted)}
        onClose={onClose}
        onConfirm={() => void start(() => run(password, hint))}
      />
    </Frame>
  );
}

function SimpleDialog({ title, text, confirmLabel, onClose, run }: {
  title: string;
  text: string;
  confirmLabel: string;
  onClose: () => void;
  run: () => Promise<void>;
}) {
  const { busy, error, run: start } = useRun();
  return (
    <Frame title={title} onClose={onClose}>
      <p>{text}</p>
      <Actions busy={busy} error={error} confirmLabel={confirmLabel} onClose={onClose} onConfirm={() => void start(run)} />
    </Frame>
  );
}

function CodeScreen({ shown, files, onClose }: { shown: ShownCode; files: CodeFiles; onClose: () => void }) {
  const title = useThesis((s) => s.project?.meta.title ?? "");
  const [note, setNote] = useState<string | null>(null);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(shown.code);
      setNote(t("Codice copiato."));
    } catch {
      setNote(t("Copia non riuscita: trascrivi il codice a mano."));
    }
  };
  const save = async () => {
    const file = recoveryFile(title, shown.code);
    try {
      // No path: the save dialog asks where, and nothing is written unless the student picks a place.
      const written = await files.saveFile({ path: null, defaultName: file.name, filters: [{ name: t("Testo"), extensions: ["txt"] }], data: file.text, mime: "text/plain" });
      if (written) setNote(t("Codice salvato nel file."));
    } catch (failure) {
      setNote(t("Salvataggio non riuscito: {msg}", { msg: t(errorText(failure)) }));
    }
  };
  return (
    // Escape does nothing here: the code is shown once, and only its own button leaves it.
    <Frame title={shown.heading} onClose={() => undefined}>
      <p className="recovery-code" translate="no">
        <code>{shown.code}</code>
      </p>
      <div className="row">
        <button type="button" onClick={() => void copy()}>
          {t("Copia")}
        </button>
        <button type="button" onClick={() => void save()}>
          {t("Salva in un file")}
        </button>
      </div>
      {note && <p className="note" role="status">{note}</p>}
      <p className="warning">
        {t("Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.")}
      </p>
      <div className="actions">
        <button type="button" className="primary" onClick={onClose}>
          {t("Fatto, l’ho salvato")}
        </button>
      </div>
    </Frame>
  );
}
