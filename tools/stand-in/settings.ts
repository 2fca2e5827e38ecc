/** Every address of the stand-in ends in this, which tells it from a real service. */
export const base_path = '/stand-in';

/** Every key that it issues begins with this, which tells it from a real key. */
export const key_prefix = 'zub_standin_';

export interface Settings {
  /** Zero lets the system choose. */
  port: number;
  email: string;
  password: string;
  /** A key that is valid from the start. */
  key: string;
  /** How many keys the account may hold, the first one included. */
  max_keys: number;
  /** The pause between the words of an unscripted reply. */
  pace_ms: number;
}

export const default_settings: Settings = {
  port: 0,
  email: 'demo@zub.example',
  password: 'demo',
  key: `${key_prefix}demo`,
  max_keys: 20,
  pace_ms: 0,
};

/** For a person to use: the credentials come from the environment, and replies take their time. */
export function interactive_settings(env: NodeJS.ProcessEnv): Settings {
  return {
    ...default_settings,
    port: Number(env.ZUB_STAND_IN_PORT ?? default_settings.port),
    email: env.ZUB_STAND_IN_EMAIL ?? default_settings.email,
    password: env.ZUB_STAND_IN_PASSWORD ?? default_settings.password,
    key: env.ZUB_STAND_IN_KEY ?? default_settings.key,
    pace_ms: 25,
  };
}
