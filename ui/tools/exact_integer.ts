import { ExpressionParser, type Operator } from './expression_parser';

const max_exponent = 10_000n;
const max_result_length = 1000;

/** Leaves room for large terms that cancel, as in 9^9999-9^9999, yet computes in an instant. */
const max_working_bits = 200_000;

const bit_length = (value: bigint) => value.toString(2).length;

function refuse_unless(fits: boolean) {
  if (!fits) throw new Error('Слишком большое число');
}

// Sizes are judged before the operation: a runaway one cannot be interrupted.

function multiply(left: bigint, right: bigint): bigint {
  refuse_unless(bit_length(left) + bit_length(right) <= max_working_bits);
  return left * right;
}

function raise(base: bigint, exponent: bigint): bigint {
  if (exponent < 0n || exponent > max_exponent) throw new Error('Степень вне диапазона');

  refuse_unless(bit_length(base) * Number(exponent) <= max_working_bits);
  return base ** exponent;
}

class IntegerParser extends ExpressionParser<bigint> {
  protected atom(): bigint {
    const digits = this.take(/^\d+/);
    const value = digits ? BigInt(digits) : this.parenthesized();

    if (value === null) throw this.unexpected();
    return value;
  }

  protected negate(value: bigint): bigint {
    return -value;
  }

  protected apply(operator: Operator, left: bigint, right: bigint): bigint {
    if (operator === '+') return left + right;
    if (operator === '-') return left - right;
    return operator === '^' ? raise(left, right) : multiply(left, right);
  }
}

/** `text` holds only digits, parentheses and the operators + - * ^. */
export function evaluate_exact_integer(text: string): string {
  const result = new IntegerParser(text).evaluate().toString();

  refuse_unless(result.length <= max_result_length);
  return result;
}
